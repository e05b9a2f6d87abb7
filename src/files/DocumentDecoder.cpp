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
    std::memcpy(raw_.data(), buffer, count);
    rawPos_ = detected.bomLength;
    rawEnd_ = length;
    rawOffset_ = 0;
    fileEnded_ = whole;
    converting_ = true;
    return Read(file, buffer, 0, capacity);
}

// Kept from document to document while the block size stays.
void CDocumentDecoder::Allocate(unsigned capacity) {
    if (raw_.size() != capacity) {
        raw_.assign(capacity, 0);
        map_.assign(capacity, 0);
    }
}

unsigned CDocumentDecoder::Read(CDFile& file, unsigned char* out, int at, unsigned count) {
    if (!converting_)
        throw std::logic_error("decoder read without a converted document");
    uint32_t* map = map_.data() + at;
    unsigned produced = 0;
    while (produced < count) {
        if (splitPending_) {
            out[produced] = splitByte_;
            map[produced++] = splitOffset_;
            splitPending_ = false;
            continue;
        }
        unsigned room = count - produced;
        if (room > 1) {
            unsigned wrote = ConvertInto(out + produced, map + produced, room);
            produced += wrote;
            if (wrote == 0 && !Refill(file))
                break;
            continue;
        }
        // One byte left: a double-byte character is split, as blocks split them in a
        // Shift-JIS document.
        unsigned char pair[2];
        uint32_t pairMap[2];
        unsigned wrote = ConvertInto(pair, pairMap, 2);
        if (wrote == 0) {
            if (!Refill(file))
                break;
            continue;
        }
        out[produced] = pair[0];
        map[produced++] = pairMap[0];
        if (wrote == 2) {
            splitPending_ = true;
            splitByte_ = pair[1];
            splitOffset_ = pairMap[1];
        }
    }
    return produced;
}

unsigned CDocumentDecoder::ConvertInto(unsigned char* out, uint32_t* map, unsigned room) {
    CEncodingConverter::Run run{raw_.data() + rawPos_,
                                raw_.data() + rawEnd_,
                                rawOffset_ + rawPos_,
                                fileEnded_,
                                out,
                                out + room,
                                map};
    converter_.Convert(run);
    rawPos_ = static_cast<int>(run.in - raw_.data());
    return static_cast<unsigned>(run.out - out);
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

void CDocumentDecoder::KeepOverlap(int from, int length) {
    std::memmove(map_.data(), map_.data() + from,
                 static_cast<std::size_t>(length) * sizeof(uint32_t));
}

int64_t CDocumentDecoder::DocumentOffset(int at) const {
    if (!converting_ || at < 0 || static_cast<std::size_t>(at) >= map_.size())
        throw std::logic_error("document offset asked outside the converted block");
    int64_t next = rawOffset_ + rawPos_; // no byte of the block lies after it
    return next -
           static_cast<uint32_t>(static_cast<uint32_t>(next) - map_[static_cast<std::size_t>(at)]);
}
