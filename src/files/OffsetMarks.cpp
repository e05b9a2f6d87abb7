/*
 * Maps offsets in converted CP932 text back to offsets in the document's own bytes. Marks pin
 * known pairs of offsets, and between marks a lookup walks the text, adding each character's usual
 * document length. A cursor shared by lookups makes rising offsets cheap. Start must come first,
 * and a mark must lie at or before any offset asked for.
 */
#include "files/OffsetMarks.h"

#include "platform/Cp932.h"

#include <algorithm>
#include <stdexcept>

UsualLengths UsualLengthsOf(DocumentEncoding encoding) {
    switch (encoding) {
    case DocumentEncoding::Utf8:
        return {1, 3, 3};
    case DocumentEncoding::EucJp:
        return {1, 2, 2}; // half-width katakana follow 0x8E
    case DocumentEncoding::Jis:
        return {1, 1, 2}; // half-width katakana are single bytes after their escape
    case DocumentEncoding::Utf16Le:
    case DocumentEncoding::Utf16Be:
        return {2, 2, 2};
    case DocumentEncoding::ShiftJis:
        break;
    }
    return {1, 1, 2};
}

void COffsetMarks::Start(UsualLengths usual, int textBytes) {
    usual_ = usual;
    std::size_t room = static_cast<std::size_t>(textBytes) + 3;
    // Entries of an earlier document may stay, since count_ alone decides which are valid.
    if (marks_.size() != room)
        marks_.assign(room, OffsetMark{0, 0});
    count_ = 0;
    cursorValid_ = false;
}

int64_t COffsetMarks::OffsetOf(const unsigned char* text, int at) const {
    return CharacterAt(text, at).pos;
}

COffsetMarks::Place COffsetMarks::CharacterAt(const unsigned char* text, int at) const {
    // Going backwards needs a fresh search; of several marks at one offset the last wins, here and
    // in the loop below.
    if (!cursorValid_ || at < cursor_.at) {
        const OffsetMark* begin = marks_.data();
        const OffsetMark* after =
            std::upper_bound(begin, begin + count_, at,
                             [](int place, const OffsetMark& mark) { return place < mark.at; });
        if (after == begin)
            throw std::logic_error("converted offset before the first offset mark");
        cursorMark_ = static_cast<int>(after - begin) - 1;
        cursor_ = {after[-1].at, after[-1].pos};
        cursorValid_ = true;
    }
    while (cursorMark_ + 1 < count_ && marks_[static_cast<std::size_t>(cursorMark_) + 1].at <= at) {
        const OffsetMark& mark = marks_[static_cast<std::size_t>(++cursorMark_)];
        cursor_ = {mark.at, mark.pos};
    }
    // With UTF-8 lengths {1, 3, 3}, a mark {0, 0} and "A" before a double-byte character, offset 3
    // gives 1 + 3 = 4; offset 2, its trail byte, gives 1.
    for (;;) {
        // Only a double-byte character begins before the text (KeepFrom).
        int c = cursor_.at;
        bool pair = c < 0 || IsCp932LeadByte(text[c]);
        int length = pair ? 2 : 1;
        if (c + length > at)
            return cursor_;
        cursor_.pos += pair ? usual_.doubleByte : text[c] < 0x80 ? usual_.ascii : usual_.singleByte;
        cursor_.at += length;
    }
}

void COffsetMarks::KeepFrom(const unsigned char* text, int from) {
    Place held = CharacterAt(text, from);
    // The marks after cursorMark_ lie beyond `from`, since none lies between it and `from`.
    int first = cursorMark_ + 1;
    // The new offset is 0, or -1 when `from` splits a pair. Since `first` is at least 1, copying
    // down overwrites no unread mark.
    marks_[0] = {held.at - from, held.pos};
    int kept = 1;
    for (int i = first; i < count_; ++i) {
        const OffsetMark& mark = marks_[static_cast<std::size_t>(i)];
        marks_[static_cast<std::size_t>(kept++)] = {mark.at - from, mark.pos};
    }
    count_ = kept;
    cursorValid_ = false;
}
