// Where the characters of converted text begin in the document's own bytes, kept sparsely.
// Most characters of a document take the usual number of bytes of its encoding for the kind
// of CP932 form they get (in UTF-8 one for ASCII, three for kana and kanji), so the offset of
// any character follows from counting the characters before it. A mark notes the offset
// only where counting so would go wrong: after a character of another length, after the
// escape sequences of ISO-2022-JP, and where a piece of conversion begins. Converting then
// writes nothing for the usual characters, and offsets are counted out only for the few
// places that ask for them.
#pragma once

#include "files/DocumentEncoding.h"

#include <cstdint>
#include <vector>

// Document bytes of a character by its CP932 form: below 0x80, another single byte
// (half-width katakana), a double byte.
struct UsualLengths {
    int ascii;
    int singleByte;
    int doubleByte;

    int OfCode(unsigned int code) const {
        return code < 0x80 ? ascii : code <= 0xFF ? singleByte : doubleByte;
    }
};

UsualLengths UsualLengthsOf(DocumentEncoding encoding);

struct OffsetMark {
    int at;      // converted offset of a character's first byte
    int64_t pos; // its document offset
};

class COffsetMarks {
public:
    // A new document: room for the marks of `textBytes` bytes of converted text.
    void Start(UsualLengths usual, int textBytes);
    const UsualLengths& Usual() const { return usual_; }

    // The character at converted offset `at` begins at document offset `pos`. Offsets come
    // in rising order; a mark at the same place replaces the one before.
    void Add(int at, int64_t pos) {
        if (count_ > 0 && marks_[count_ - 1].at == at)
            --count_;
        marks_[count_++] = {at, pos};
        cursorValid_ = false;
    }

    // The document offset of the character holding byte `at` of `text`, the converted text
    // the marks count in. Asked in rising order, each byte is counted over once.
    int64_t OffsetOf(const unsigned char* text, int at) const;

    // The text from `from` on moves to the front of `text`: the marks follow it, and the
    // character holding byte `from` gets one (at -1 when byte `from` is its second byte).
    void KeepFrom(const unsigned char* text, int from);

private:
    struct Place {
        int at; // first byte of a character
        int64_t pos;
    };
    // The character holding byte `at`, counted from the last mark at or before it.
    Place CharacterAt(const unsigned char* text, int at) const;

    UsualLengths usual_{1, 1, 2};
    // At most one mark per converted byte, one for a character begun before the text and
    // one after a character cut off at its end.
    std::vector<OffsetMark> marks_;
    int count_ = 0;
    // Where the last count ended, so that offsets asked in rising order are counted on from
    // there; `mark` is the last mark at or before it.
    mutable int cursorMark_ = 0;
    mutable Place cursor_{0, 0};
    mutable bool cursorValid_ = false;
};
