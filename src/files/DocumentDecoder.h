// The document reader's view of a document's encoding. A Shift-JIS document (and every
// document with the choice "Shift-JIS only") is read as it is. A document in another
// encoding is read through a buffer of its own and converted into CP932 on its way into
// the read buffer, as one continuous text: block borders, the overlap between blocks and
// line counting see CP932 bytes, and the offsets of the blocks count converted bytes. The
// offset in the document's own bytes of any converted byte of the current block is counted
// out from the offset marks of the block (OffsetMarks.h) when it is asked for.
#pragma once

#include "core/text/PrivateForms.h"
#include "files/CDFile.h"
#include "files/DocumentEncoding.h"
#include "files/EncodingConverter.h"
#include "files/OffsetMarks.h"
#include "files/ShortSequence.h"

#include <cstdint>
#include <vector>

class CDocumentDecoder {
public:
    // `keptBytes`: the bytes at the end of a full block that the next block begins with.
    explicit CDocumentDecoder(int keptBytes) : keptBytes_(keptBytes) {}

    // The choice of the dive (optEncoding); the counts start afresh.
    void SetChoice(EncodingChoice choice);
    const EncodingCounts& Counts() const { return counts_; }

    // The first block of a document, `count` bytes read from `file` into `storage`, which
    // holds `capacity` and one byte more (a shorter read reached the end of the file).
    // Finds the encoding from the first kDetectionBytes of the document, reading ahead of a
    // shorter block; in another encoding than Shift-JIS converts the block into `storage`,
    // reading on from the file as the text needs (the decoder may trade its own buffer for
    // `storage` to take the block's bytes without copying them: its data() may change).
    // Answers the bytes now in the block.
    unsigned StartDocument(CDFile& file, std::vector<unsigned char>& storage, unsigned count,
                           unsigned capacity);

    bool Converting() const { return converting_; }
    // The encoding the document is read in: Shift-JIS when it is not converted.
    DocumentEncoding Encoding() const {
        return converting_ ? encoding_ : DocumentEncoding::ShiftJis;
    }

    // Not converting: the next `count` bytes of the document into `out`, the bytes read ahead
    // for detection first; fewer only at the end of the document. Throws what the file's Read
    // throws.
    unsigned ReadAsIs(CDFile& file, unsigned char* out, unsigned count);

    // A character every hit holds (search/HitCharacter.h), 0 for none; with kHitEitherCase,
    // an ASCII letter in either case. In a UTF-8 document, lines that neither hold it nor lie
    // within a block's tail of it hold no hit: they are passed through with nothing but their
    // line feeds, and only the rest is converted.
    static constexpr unsigned int kHitEitherCase = 0x10000;
    void SetHitCharacter(unsigned int code);
    // The private forms of the dive's keyword (PrivateForms.h) that converted documents take
    // for the keyword's characters CP932 lacks.
    void SetPrivateForms(const CPrivateForms& forms);

    // Converting: the next `count` bytes of the text into `out`, which is byte `at` of the
    // block and holds one byte more; fewer only at the end of the document. Throws what the
    // file's Read throws.
    unsigned Read(CDFile& file, unsigned char* out, int at, unsigned count);
    // Converting: the block's bytes from `from` on move to its front.
    void KeepOverlap(int from);
    // Converting: the document offset of byte `at` of the block.
    int64_t DocumentOffset(int at) const;
    // Converting: no hit touches the bytes of the block before this one (0 when nothing says
    // so): the kept bytes and the lines passed over right after them.
    int HitFreeUntil() const { return hitFreeUntil_; }

private:
    struct Window {
        const unsigned char* bytes;
        int length;
        bool whole; // the whole document
    };
    Window ReadDetectionWindow(CDFile& file, const unsigned char* block, int count, bool whole);
    void Allocate(unsigned capacity);
    void TakeWindow(const Window& window, std::vector<unsigned char>& storage);
    int Fill(CDFile& file, int at, int limit);
    int PassAndFillLines(CDFile& file, int at, int end);
    int PassOver(CDFile& file, int at, int end);
    int PassLines(int at, int room, int passable, const SequenceFound& counted);
    bool HitCharacterBefore(int at) const;
    int FillLines(CDFile& file, int at, int limit);
    void LookUpHitCharacter();
    unsigned char* RawBytes() { return raw_.data(); }
    bool Refill(CDFile& file);
    int ConvertInto(int at, int limit, int stop);

    const int keptBytes_;
    EncodingChoice choice_ = ecAuto;
    EncodingCounts counts_{};
    DocumentEncoding encoding_ = DocumentEncoding::ShiftJis;
    bool converting_ = false;
    CEncodingConverter converter_;
    CPrivateForms privateForms_;

    // The first block and the bytes read after it up to kDetectionBytes; those after it are
    // given out by ReadAsIs from aheadPos_ on.
    std::vector<unsigned char> ahead_;
    int aheadPos_ = 0;
    int aheadEnd_ = 0;
    std::vector<unsigned char> raw_; // the document's own bytes not converted yet
    int rawPos_ = 0;                 // next byte of raw_ to convert
    int rawEnd_ = 0;
    int64_t rawOffset_ = 0;          // document offset of raw_[0]
    bool fileEnded_ = false;         // everything of the file is in raw_
    unsigned char* block_ = nullptr; // the block being filled, byte 0
    unsigned blockBytes_ = 0;        // the bytes a block holds
    int hitFreeUntil_ = 0;
    COffsetMarks marks_; // of the bytes of the block
    // The hit character, and its UTF-8 bytes once the first UTF-8 document asks for them
    // (hitLength_ 0: none, or several characters take that form).
    unsigned int hitCode_ = 0;
    bool hitEitherCase_ = false; // hitBytes_[0] or hitOtherCase_
    unsigned char hitOtherCase_ = 0;
    bool hitLooked_ = false;
    unsigned char hitBytes_[3] = {};
    int hitLength_ = 0;
    // A double-byte character split at the end of a block: its second byte begins the
    // next read.
    bool splitPending_ = false;
    unsigned char splitByte_ = 0;
};
