#include "files/DocumentDecoder.h"

#include "files/Cp932Forms.h"
#include "files/LineFeeds.h"
#include "files/ShortSequence.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

// A hit that reaches into passed-over text from after it holds the hit character within the
// converted bytes of a block's tail after it (a longer hit is missed at block borders too),
// counted in kept bytes; and the document bytes those can take: three per converted byte (a
// half-width katakana), and a character cut off after them.
constexpr int kTailPerKept = 2;
int TailBytes(int keptBytes) {
    return kTailPerKept * keptBytes + 1;
}
int TailDocumentBytes(int keptBytes) {
    return 3 * TailBytes(keptBytes) + 3;
}
// Document bytes left unscanned below which the buffer is filled up before a scan: moving
// them to its front costs little.
constexpr int kRefillBelow = 4096;
// Document bytes converted at least where lines cannot be passed over, before passing is
// tried again: trying costs a scan and a look for the hit character.
constexpr int kConvertedStretch = 4096;

// The bytes up to and with the `n`th line feed of the `length` bytes, which hold more: the
// line feeds are counted a piece at a time, and only the last piece is walked.
int UpToLineFeed(const unsigned char* bytes, int length, int n) {
    constexpr int kPiece = 4096;
    int at = 0;
    for (;;) {
        int piece = std::min(kPiece, length - at);
        int feeds = CountLineFeedBytes(bytes + at, piece);
        if (feeds >= n)
            break;
        n -= feeds;
        at += piece;
    }
    for (;; ++at) {
        if (bytes[at] == '\n' && --n == 0)
            return at + 1;
    }
}

// The UTF-8 bytes of a character of the basic plane from U+0080 on.
int EncodeUtf8(char32_t c, unsigned char* out) {
    if (c < 0x800) {
        out[0] = static_cast<unsigned char>(0xC0 | c >> 6);
        out[1] = static_cast<unsigned char>(0x80 | (c & 0x3F));
        return 2;
    }
    out[0] = static_cast<unsigned char>(0xE0 | c >> 12);
    out[1] = static_cast<unsigned char>(0x80 | (c >> 6 & 0x3F));
    out[2] = static_cast<unsigned char>(0x80 | (c & 0x3F));
    return 3;
}

} // namespace

void CDocumentDecoder::SetChoice(EncodingChoice choice) {
    choice_ = choice;
    counts_.fill(0);
}

void CDocumentDecoder::SetPrivateForms(const CPrivateForms& forms) {
    privateForms_ = forms;
}

void CDocumentDecoder::SetHitCharacter(unsigned int code) {
    hitCode_ = code & ~kHitEitherCase;
    unsigned int lower = hitCode_ | 0x20;
    hitEitherCase_ = (code & kHitEitherCase) != 0 && lower >= 'a' && lower <= 'z';
    hitLooked_ = false;
    hitLength_ = 0;
}

unsigned CDocumentDecoder::StartDocument(CDFile& file, std::vector<unsigned char>& storage,
                                         unsigned count, unsigned capacity) {
    const unsigned char* buffer = storage.data();
    converting_ = false;
    splitPending_ = false;
    Window window = ReadDetectionWindow(file, buffer, static_cast<int>(count), count < capacity);
    DetectedEncoding detected{DocumentEncoding::ShiftJis, 0};
    if (choice_ == ecAuto)
        detected = DetectEncoding(window.bytes, window.length, window.whole);
    else if (choice_ != ecShiftJis)
        detected = ChosenEncoding(choice_, window.bytes, window.length);
    encoding_ = detected.encoding;
    ++counts_[static_cast<std::size_t>(encoding_)];
    if (encoding_ == DocumentEncoding::ShiftJis)
        return count;

    Allocate(capacity);
    converter_.Start(encoding_);
    converter_.SetPrivateForms(privateForms_.Empty() ? nullptr : &privateForms_);
    marks_.Start(UsualLengthsOf(encoding_), static_cast<int>(capacity) + 1);
    TakeWindow(window, storage);
    aheadPos_ = aheadEnd_;
    rawPos_ = detected.bomLength;
    rawEnd_ = window.length;
    rawOffset_ = 0;
    fileEnded_ = window.whole;
    blockBytes_ = capacity;
    converting_ = true;
    // The table of forms is built only when a document needs it.
    if (encoding_ == DocumentEncoding::Utf8 && hitCode_ != 0 && !hitLooked_) {
        LookUpHitCharacter();
        hitLooked_ = true;
    }
    return Read(file, storage.data(), 0, capacity);
}

// The window's bytes become the first of raw_. A window that is the block itself trades its
// storage for raw_'s instead of being copied, once the block's storage has room for all
// that raw_ holds; the block is then written where raw_'s bytes were.
void CDocumentDecoder::TakeWindow(const Window& window, std::vector<unsigned char>& storage) {
    const std::size_t size = raw_.size();
    if (window.bytes == storage.data() && storage.capacity() >= size) {
        raw_.swap(storage);
        raw_.resize(size);
        return;
    }
    std::memcpy(RawBytes(), window.bytes, static_cast<std::size_t>(window.length));
    storage.reserve(size);
}

// The first block, or when it is shorter than kDetectionBytes and the document goes on, a
// copy of it with the bytes after it read ahead.
CDocumentDecoder::Window CDocumentDecoder::ReadDetectionWindow(CDFile& file,
                                                               const unsigned char* block,
                                                               int count, bool whole) {
    aheadPos_ = 0;
    aheadEnd_ = 0;
    if (whole || count >= kDetectionBytes)
        return {block, count, whole};
    ahead_.resize(kDetectionBytes);
    std::memcpy(ahead_.data(), block, static_cast<std::size_t>(count));
    unsigned want = static_cast<unsigned>(kDetectionBytes - count);
    unsigned got = file.Read(ahead_.data() + count, want);
    aheadPos_ = count;
    aheadEnd_ = count + static_cast<int>(got);
    return {ahead_.data(), aheadEnd_, got < want};
}

unsigned CDocumentDecoder::ReadAsIs(CDFile& file, unsigned char* out, unsigned count) {
    unsigned given = std::min(count, static_cast<unsigned>(aheadEnd_ - aheadPos_));
    // Not memcpy: before any detection the window is empty and its data() may be null.
    std::copy_n(ahead_.data() + aheadPos_, given, out);
    aheadPos_ += static_cast<int>(given);
    return given == count ? given : given + file.Read(out + given, count - given);
}

// Kept from document to document while the block size stays: a block's worth of document
// bytes (or the detection window's), read at once.
void CDocumentDecoder::Allocate(unsigned capacity) {
    std::size_t size = std::max<std::size_t>(capacity, kDetectionBytes) +
                       static_cast<std::size_t>(TailDocumentBytes(keptBytes_) + kRefillBelow);
    if (raw_.size() != size)
        raw_.assign(size, 0);
}

unsigned CDocumentDecoder::Read(CDFile& file, unsigned char* out, int at, unsigned count) {
    if (!converting_)
        throw std::logic_error("decoder read without a converted document");
    block_ = out - at;
    hitFreeUntil_ = 0;
    int end = at + static_cast<int>(count);
    int produced = at;
    if (splitPending_) {
        block_[produced++] = splitByte_;
        splitPending_ = false;
    }
    if (encoding_ == DocumentEncoding::Utf8 && hitLength_ > 0)
        produced = PassAndFillLines(file, produced, end);
    // The next block begins with the bytes from end - keptBytes_ on; a piece of conversion
    // begins there, so that a mark lies at most one byte before them.
    produced = Fill(file, produced, end - keptBytes_);
    // One byte more than the block holds: a double-byte character may be split at its end,
    // as blocks split them in a Shift-JIS document.
    produced = Fill(file, produced, end + 1);
    if (produced > end) {
        splitPending_ = true;
        splitByte_ = block_[end];
        produced = end;
    }
    return static_cast<unsigned>(produced - at);
}

// Lines passed over and lines converted by turns, up to the bytes the next block begins with.
int CDocumentDecoder::PassAndFillLines(CDFile& file, int at, int end) {
    const int limit = end - keptBytes_;
    int firstPassedTo = PassOver(file, at, end);
    if (firstPassedTo > at)
        hitFreeUntil_ = firstPassedTo;
    for (int passedTo = firstPassedTo;; passedTo = PassOver(file, at, end)) {
        at = FillLines(file, passedTo, limit);
        if (at == passedTo)
            return at;
    }
}

// Passes whole lines from `at` on over while no hit can touch them: the block's bytes before
// `at` lack the hit character, and so do the lines and the document bytes of a block's tail
// after them. The lines become their line feeds alone: no hit touches them, so nothing of
// them but their count is ever asked for (the offsets of hits come from the marks of the
// converted text), and a block holds many more of them. What follows them is converted. The
// lines are taken piece by piece as the document is read. Answers where the block goes on.
int CDocumentDecoder::PassOver(CDFile& file, int at, int end) {
    if (HitCharacterBefore(at))
        return at;
    const int limit = end - keptBytes_;
    const int reach = TailDocumentBytes(keptBytes_);
    while (at < limit) {
        if (rawEnd_ - rawPos_ < reach + kRefillBelow)
            Refill(file);
        const unsigned char* raw = RawBytes() + rawPos_;
        int left = rawEnd_ - rawPos_;
        SequenceFound found =
            hitEitherCase_ ? FindEitherByteCountingFeeds(raw, static_cast<std::size_t>(left),
                                                         hitBytes_[0], hitOtherCase_)
                           : FindShortSequenceCountingFeeds(raw, static_cast<std::size_t>(left),
                                                            hitBytes_, hitLength_);
        int hit = static_cast<int>(found.at);
        bool hitAhead = hit < left;
        // The lines a tail's reach before the hit character or before what is not read yet;
        // at the end of the document everything it has left is at hand.
        int passable = hitAhead ? hit - reach : fileEnded_ ? left : left - reach;
        int feeds = PassLines(at, limit - at, passable, found);
        at += feeds;
        if (feeds == 0 || hitAhead || fileEnded_)
            break;
    }
    return at;
}

// Passes the lines among the first `passable` document bytes not converted yet, as many as
// `room` line feeds take, given the line feeds the look for the hit character counted;
// answers the line feeds written.
int CDocumentDecoder::PassLines(int at, int room, int passable, const SequenceFound& counted) {
    if (passable <= 0 || room <= 0)
        return 0;
    const unsigned char* raw = RawBytes() + rawPos_;
    int countedTo = static_cast<int>(counted.counted);
    int feeds = counted.feeds + (passable >= countedTo
                                     ? CountLineFeedBytes(raw + countedTo, passable - countedTo)
                                     : -CountLineFeedBytes(raw + passable, countedTo - passable));
    if (feeds == 0)
        return 0;
    int bytes = 0;
    if (feeds <= room) {
        bytes = static_cast<int>(static_cast<const unsigned char*>(
                                     memrchr(raw, '\n', static_cast<std::size_t>(passable))) -
                                 raw) +
                1;
    } else {
        feeds = room;
        bytes = UpToLineFeed(raw, passable, room);
    }
    std::memset(block_ + at, '\n', static_cast<std::size_t>(feeds));
    marks_.Add(at, rawOffset_ + rawPos_);
    rawPos_ += bytes;
    return feeds;
}

// The UTF-8 bytes of the hit character; without them (none, or several characters take
// that form) nothing is passed over.
void CDocumentDecoder::LookUpHitCharacter() {
    char32_t source = CCp932Forms::Get().SoleSourceOf(hitCode_);
    if (source >= 0x80) {
        hitLength_ = EncodeUtf8(source, hitBytes_);
    } else {
        // ASCII stands for itself, and no byte of a longer UTF-8 character is ASCII.
        hitLength_ = source != 0 && source == hitCode_ ? 1 : 0;
        hitBytes_[0] = static_cast<unsigned char>(source);
        hitOtherCase_ = static_cast<unsigned char>(source ^ (hitEitherCase_ ? 0x20 : 0));
    }
}

// Whether the converted bytes of the block within a tail's reach before `at` hold the hit
// character: a hit holding it may reach on from there.
bool CDocumentDecoder::HitCharacterBefore(int at) const {
    const unsigned char pair[2] = {static_cast<unsigned char>(hitCode_ >> 8),
                                   static_cast<unsigned char>(hitCode_)};
    bool single = hitCode_ <= 0xFF;
    int from = std::max(0, at - TailBytes(keptBytes_));
    auto holds = [&](const unsigned char* sequence, int length) {
        return HoldsShortSequence(block_ + from, static_cast<std::size_t>(at - from), sequence,
                                  length);
    };
    return holds(single ? pair + 1 : pair, single ? 1 : 2) ||
           (hitEitherCase_ && holds(&hitOtherCase_, 1));
}

// Converts whole lines of at least kConvertedStretch document bytes into the block from `at`
// on, fewer at the end of the document or where `limit` comes first; answers where the
// converted bytes end.
int CDocumentDecoder::FillLines(CDFile& file, int at, int limit) {
    if (rawEnd_ - rawPos_ < kConvertedStretch + kRefillBelow)
        Refill(file);
    int from = std::min(rawPos_ + kConvertedStretch, rawEnd_);
    const void* feed =
        std::memchr(RawBytes() + from, '\n', static_cast<std::size_t>(rawEnd_ - from));
    if (feed == nullptr)
        return at;
    int stop = static_cast<int>(static_cast<const unsigned char*>(feed) - RawBytes()) + 1;
    while (limit - at >= 2 && rawPos_ < stop) {
        int wrote = ConvertInto(at, limit, stop);
        if (wrote == 0)
            break;
        at += wrote;
    }
    return at;
}

// Converts into the block from `at` on until fewer than two bytes are left before `limit`
// or the document ends; answers where the converted bytes end.
int CDocumentDecoder::Fill(CDFile& file, int at, int limit) {
    while (limit - at >= 2) {
        int wrote = ConvertInto(at, limit, rawEnd_);
        at += wrote;
        if (wrote == 0 && !Refill(file))
            break;
    }
    return at;
}

// Converts the document bytes up to `stop` (where a character ends, or rawEnd_) as far as
// they fit before `limit`; answers the bytes written.
int CDocumentDecoder::ConvertInto(int at, int limit, int stop) {
    CEncodingConverter::Run run{RawBytes() + rawPos_,
                                RawBytes() + stop,
                                rawOffset_ + rawPos_,
                                fileEnded_ && stop == rawEnd_,
                                block_ + at,
                                block_ + limit,
                                block_,
                                &marks_};
    converter_.Convert(run);
    rawPos_ = static_cast<int>(run.in - RawBytes());
    return static_cast<int>(run.out - (block_ + at));
}

// Moves what is left of raw_ (at most a character cut off at its end) to its front and
// reads on. False when the file has nothing more.
bool CDocumentDecoder::Refill(CDFile& file) {
    if (fileEnded_)
        return false;
    int left = rawEnd_ - rawPos_;
    if (rawPos_ > 0)
        std::memmove(RawBytes(), RawBytes() + rawPos_, static_cast<std::size_t>(left));
    rawOffset_ += rawPos_;
    rawPos_ = 0;
    unsigned want = static_cast<unsigned>(raw_.size()) - static_cast<unsigned>(left);
    unsigned got = file.Read(RawBytes() + left, want);
    rawEnd_ = left + static_cast<int>(got);
    fileEnded_ = got < want;
    return true;
}

void CDocumentDecoder::KeepOverlap(int from) {
    marks_.KeepFrom(block_, from);
}

int64_t CDocumentDecoder::DocumentOffset(int at) const {
    if (!converting_ || at < 0 || at > static_cast<int>(blockBytes_))
        throw std::logic_error("document offset asked outside the converted block");
    return marks_.OffsetOf(block_, at);
}
