#include "files/DocumentDecoder.h"

#include <cstring>
#include <stdexcept>

void CDocumentDecoder::SetChoice(EncodingChoice choice) {
    choice_ = choice;
    counts_.fill(0);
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
    std::memcpy(raw_.data(), buffer, count);
    rawPos_ = detected.bomLength;
    rawEnd_ = length;
    rawOffset_ = 0;
    fileEnded_ = whole;
    blockBytes_ = capacity;
    converting_ = true;
    return Read(file, buffer, 0, capacity);
}

// Kept from document to document while the block size stays.
void CDocumentDecoder::Allocate(unsigned capacity) {
    if (raw_.size() != capacity)
        raw_.assign(capacity, 0);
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
    CEncodingConverter::Run run{raw_.data() + rawPos_,
                                raw_.data() + rawEnd_,
                                rawOffset_ + rawPos_,
                                fileEnded_,
                                block_ + at,
                                block_ + limit,
                                block_,
                                &marks_};
    converter_.Convert(run);
    rawPos_ = static_cast<int>(run.in - raw_.data());
    return static_cast<int>(run.out - (block_ + at));
}

// Moves what is left of raw_ (at most a character cut off at its end) to its front and
// reads on. False when the file has nothing more.
bool CDocumentDecoder::Refill(CDFile& file) {
    if (fileEnded_)
        return false;
    int left = rawEnd_ - rawPos_;
    std::memmove(raw_.data(), raw_.data() + rawPos_, static_cast<std::size_t>(left));
    rawOffset_ += rawPos_;
    rawPos_ = 0;
    unsigned want = static_cast<unsigned>(raw_.size()) - static_cast<unsigned>(left);
    unsigned got = file.Read(raw_.data() + left, want);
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
