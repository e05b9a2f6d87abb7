// The document reader's view of a document's encoding. A Shift-JIS document (and every
// document with the choice "Shift-JIS only") is read as it is. A document in another
// encoding is read through a buffer of its own and converted into CP932 on its way into
// the read buffer, as one continuous text: block borders, the overlap between blocks and
// line counting see CP932 bytes, and the offsets of the blocks count converted bytes. For
// every converted byte of the current block the decoder keeps the offset, in the
// document's own bytes, of the character it comes from.
#pragma once

#include "files/CDFile.h"
#include "files/DocumentEncoding.h"
#include "files/EncodingConverter.h"

#include <cstdint>
#include <vector>

class CDocumentDecoder {
public:
    // The choice of the dive (optEncoding); the counts start afresh.
    void SetChoice(EncodingChoice choice);
    const EncodingCounts& Counts() const { return counts_; }

    // The first block of a document, `count` bytes read from `file` into `buffer`, which
    // holds `capacity` (a shorter read reached the end of the file). Finds the encoding;
    // in another encoding than Shift-JIS converts the block in place, reading on from the
    // file as the text needs. Answers the bytes now in the buffer.
    unsigned StartDocument(CDFile& file, unsigned char* buffer, unsigned count, unsigned capacity);

    bool Converting() const { return converting_; }

    // Converting: the next `count` bytes of the text into `out`, which is byte `at` of the
    // block; fewer only at the end of the document. Throws what the file's Read throws.
    unsigned Read(CDFile& file, unsigned char* out, int at, unsigned count);
    // Converting: the block's `length` bytes from `from` on move to its front.
    void KeepOverlap(int from, int length);
    // Converting: the document offset of byte `at` of the block.
    int64_t DocumentOffset(int at) const;

private:
    void Allocate(unsigned capacity);
    bool Refill(CDFile& file);
    unsigned ConvertInto(unsigned char* out, uint32_t* map, unsigned room);

    EncodingChoice choice_ = ecAuto;
    EncodingCounts counts_{};
    DocumentEncoding encoding_ = DocumentEncoding::ShiftJis;
    bool converting_ = false;
    CEncodingConverter converter_;

    std::vector<unsigned char> raw_; // the document's own bytes not converted yet
    int rawPos_ = 0;                 // next byte of raw_ to convert
    int rawEnd_ = 0;
    int64_t rawOffset_ = 0;  // document offset of raw_[0]
    bool fileEnded_ = false; // everything of the file is in raw_
    // The document offset of each byte of the block, its low 32 bits: the bytes of a block
    // come from far less than 4 GB of the document before the next byte to convert.
    std::vector<uint32_t> map_;
    // A double-byte character split at the end of a block: its second byte begins the
    // next read.
    bool splitPending_ = false;
    unsigned char splitByte_ = 0;
    uint32_t splitOffset_ = 0;
};
