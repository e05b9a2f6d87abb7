#include "files/DocumentDecoder.h"

#include "files/Cp932Forms.h"
#include "files/ShortSequence.h"
#include "files/Utf8PassScan.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

// The converted bytes after the last line feed of a passed-over block at most, counted in
// kept bytes, and the document bytes they can take: three per converted byte (a half-width
// katakana), and a character cut off after them.
constexpr int kTailPerKept = 2;
// Document bytes looked at for a converted byte of passed-over text: Japanese UTF-8 takes
// about 1.5; text that takes more is passed over in shorter pieces. A larger buffer of
// document bytes would no longer stay in the cache.
constexpr int kPassedPerConverted = 2;
int TailBytes(int keptBytes) {
    return kTailPerKept * keptBytes + 1;
}
int TailDocumentBytes(int keptBytes) {
    return 3 * TailBytes(keptBytes) + 3;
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

void CDocumentDecoder::SetHitCharacter(unsigned int code) {
    hitCode_ = code;
    hitLooked_ = false;
    hitLength_ = 0;
}

unsigned CDocumentDecoder::StartDocument(CDFile& file, unsigned char* buffer, unsigned count,
                                         unsigned capacity) {
    converting_ = false;
    splitPending_ = false;
    int length = static_cast<int>(count);
    bool whole = count < capacity;
    DetectedEncoding detected{DocumentEncoding::ShiftJis, 0};
    if (choice_ == ecAuto)
        detected = DetectEncoding(buffer, length, whole);
    else if (choice_ != ecShiftJis)
        detected = ChosenEncoding(choice_, buffer, length);
    encoding_ = detected.encoding;
    ++counts_[static_cast<std::size_t>(encoding_)];
    if (encoding_ == DocumentEncoding::ShiftJis)
        return count;

    Allocate(capacity);
    converter_.Start(encoding_);
    marks_.Start(UsualLengthsOf(encoding_), static_cast<int>(capacity) + 1);
    std::memcpy(RawBytes(), buffer, count);
    rawPos_ = detected.bomLength;
    rawEnd_ = length;
    rawOffset_ = 0;
    fileEnded_ = whole;
    blockBytes_ = capacity;
    converting_ = true;
    // The table of forms is built only when a document needs it.
    if (encoding_ == DocumentEncoding::Utf8 && hitCode_ != 0 && !hitLooked_) {
        LookUpHitCharacter();
        hitLooked_ = true;
    }
    return Read(file, buffer, 0, capacity);
}

// Kept from document to document while the block size stays. The document bytes of a
// passed-over block and of the text after its last line feed fit in at once, after two bytes
// that stay 0: the scan of passable text looks at the two bytes before it.
void CDocumentDecoder::Allocate(unsigned capacity) {
    std::size_t size = kRawLead + kPassedPerConverted * static_cast<std::size_t>(capacity) +
                       static_cast<std::size_t>(TailDocumentBytes(keptBytes_));
    if (raw_.size() != size)
        raw_.assign(size, 0);
}

unsigned CDocumentDecoder::Read(CDFile& file, unsigned char* out, int at, unsigned count) {
    if (!converting_)
        throw std::logic_error("decoder read without a converted document");
    block_ = out - at;
    int end = at + static_cast<int>(count);
    int produced = at;
    if (splitPending_) {
        block_[produced++] = splitByte_;
        splitPending_ = false;
    }
    if (encoding_ == DocumentEncoding::Utf8 && hitLength_ > 0)
        produced = PassOver(file, produced, end);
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

// Passes the whole lines at the start of the rest of the block over, when the block cannot
// hold a hit: neither its bytes before `at` nor the document bytes that can make up the rest
// of it hold the hit character. They become as many bytes as their conversion would take,
// '?' and their line feeds, so that the blocks keep the borders of the converted text. The
// text after them is converted (it is the head of the line the next block goes on with, and
// the next block's kept bytes), so it must be short enough for its document bytes to be
// known. Answers where the block goes on.
int CDocumentDecoder::PassOver(CDFile& file, int at, int end) {
    int room = end - keptBytes_ - at;
    if (room <= 0)
        return at;
    int tailReach = TailDocumentBytes(keptBytes_);
    if (rawEnd_ - rawPos_ < kPassedPerConverted * room + tailReach)
        Refill(file);
    const unsigned char* raw = RawBytes() + rawPos_;
    int available = rawEnd_ - rawPos_;
    PassableText passable = ScanPassable(raw, available, room, avoided_, nAvoided_);
    if (passable.bytes == 0)
        return at;
    int passedEnd = at + passable.converted;
    int tailBytes = end + 1 - passedEnd;
    int reach = passable.bytes + 3 * tailBytes + 3;
    // At the end of the document everything it has left is at hand.
    bool tailKnown = fileEnded_ || (tailBytes <= TailBytes(keptBytes_) && available >= reach);
    if (!tailKnown || KeptBytesHoldHitCharacter(at))
        return at;
    // The places from where a character would reach past the line feed on.
    int tailFrom = std::max(0, passable.bytes - (hitLength_ - 1));
    if (HoldsShortSequence(raw + tailFrom,
                           static_cast<std::size_t>(std::min(reach, available) - tailFrom),
                           hitBytes_, hitLength_))
        return at;
    int others = passable.converted - passable.feeds;
    std::memset(block_ + at, '?', static_cast<std::size_t>(others));
    std::memset(block_ + at + others, '\n', static_cast<std::size_t>(passable.feeds));
    marks_.Add(at, rawOffset_ + rawPos_);
    rawPos_ += passable.bytes;
    return passedEnd;
}

// The UTF-8 bytes of the hit character, and the sequences passable text must not hold: the
// hit character and the three-byte characters whose CP932 length ScanPassable would count
// wrong. Without them (or with too many of those) nothing is passed over.
void CDocumentDecoder::LookUpHitCharacter() {
    const CCp932Forms& forms = CCp932Forms::Get();
    char32_t source = forms.SoleSourceOf(hitCode_);
    hitLength_ = source >= 0x80 ? EncodeUtf8(source, hitBytes_) : 0;
    nAvoided_ = 0;
    if (hitLength_ == 0)
        return;
    avoided_[nAvoided_++] = {{hitBytes_[0], hitBytes_[1], hitBytes_[2]}, hitLength_};
    for (char32_t c = 0x1000; c < 0x10000; ++c) {
        bool commonLead = c < 0xD000 || c >= 0xE000;
        bool single = forms.OfUnicode(c) <= 0xFF;
        bool halfWidthKana = c >= 0xFF61 && c <= 0xFF9F;
        if (!commonLead || single == halfWidthKana)
            continue;
        if (nAvoided_ == kMaxAvoided) {
            hitLength_ = 0;
            return;
        }
        Utf8Sequence& avoided = avoided_[nAvoided_++];
        avoided.length = EncodeUtf8(c, avoided.bytes);
    }
}

bool CDocumentDecoder::KeptBytesHoldHitCharacter(int at) const {
    const unsigned char code[2] = {static_cast<unsigned char>(hitCode_ >> 8),
                                   static_cast<unsigned char>(hitCode_)};
    return HoldsShortSequence(block_, static_cast<std::size_t>(at), code, sizeof code);
}

// Converts into the block from `at` on until fewer than two bytes are left before `limit`
// or the document ends; answers where the converted bytes end.
int CDocumentDecoder::Fill(CDFile& file, int at, int limit) {
    while (limit - at >= 2) {
        int wrote = ConvertInto(at, limit);
        at += wrote;
        if (wrote == 0 && !Refill(file))
            break;
    }
    return at;
}

int CDocumentDecoder::ConvertInto(int at, int limit) {
    CEncodingConverter::Run run{RawBytes() + rawPos_,
                                RawBytes() + rawEnd_,
                                rawOffset_ + rawPos_,
                                fileEnded_,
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
    unsigned want = static_cast<unsigned>(raw_.size() - kRawLead) - static_cast<unsigned>(left);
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
