// The matcher's target on whatever thread searches a document: it reads blocks through the
// document reader and turns the matcher's adding operations into one DocumentHits value.
// It is the one place where hits are held, taken back and committed by the matching rules:
// a plain keyword's hits are shown as they come, an expression's are held until the end of
// the document decides (committed on 1, dropped otherwise), and a hit the expression takes
// back stands for no line. With line numbers a line is listed once, by its first hit.
//
// Asked to (a consumer that prints whole lines), the collector carries each hit line in the
// document's own bytes: a Shift-JIS line as read (the bytes the block does not hold read from
// the document), a converted one read from the document between the offsets of the line
// feeds around it. A line is not carried (the consumer reads it from the document) when it
// is longer than kLongestLine, when the value's line bytes would pass kLineBytes, when a
// converted line began before the block of its hit, or when reading it fails.
//
// Once its buffers are warm the collector allocates nothing per hit. With a part taker (the
// dive's own thread) a document's first shown hit, and then shown hits past a cap, are handed
// on as parts; without one, hits past the cap make the collector full: the search is given
// up (a worker then leaves the document to the dive).
#pragma once

#include "core/match/ScanTarget.h"
#include "files/DocumentReader.h"
#include "search/DocumentHits.h"
#include "search/LineBytes.h"

#include <cstddef>
#include <functional>
#include <vector>

class CHitCollector : public IScanTarget {
public:
    // What the line entries hold: line numbers (a line listed once, its text from its
    // start) or the text from each hit on, and the longest text.
    struct Texts {
        bool countLines = true;
        bool lineText = true;
        int maxLineText = 128;
        bool lineBytes = false; // each hit line in the document's bytes too
    };
    // Answers whether the search must stop; asked before every block and every hit.
    using StopCheck = std::function<bool()>;
    // Takes a part of shown hits; false refuses it, and the search stops.
    using PartTaker = std::function<bool(DocumentHits&)>;

    // Past this many bytes of hits and texts, shown hits go on as a part (or the collector
    // is full): what a document holds in memory stays bounded.
    static constexpr std::size_t kPartBytes = 256 * 1024;
    // The longest line carried, and the line bytes a value carries at most.
    static constexpr std::size_t kLongestLine = 1024 * 1024;
    static constexpr std::size_t kLineBytes = 1024 * 1024;

    CHitCollector(CDocumentReader& reader, StopCheck stopCheck);

    void SetTexts(const Texts& texts) { texts_ = texts; }
    void SetPartTaker(PartTaker taker) { partTaker_ = std::move(taker); }
    // The size past which shown hits go on as a part (tests hand on every hit).
    void SetPartBytes(std::size_t bytes) { partBytes_ = bytes; }

    // The next search fills `value` (its hits emptied first); the file's identity is the
    // caller's to fill.
    void Start(DocumentHits& value);
    // The shown hits gathered so far go to the part taker now; false when it refused them.
    bool HandOnPart();
    // Past the cap without a part taker: the search was given up.
    bool Full() const { return full_; }
    // A part taker refused a part: the document's entries end there.
    bool Refused() const { return refused_; }
    // The search is over: the checks after the last hit and the encoding go into the value.
    void Finish();

    int ReadBlock() override;
    const BlockState& Block() const override;
    bool CheckCancel() override;
    bool AddFileHit(int mode) override;
    bool AddLineHit(int64_t filePos, const unsigned char* hit, int mode) override;
    void ReleaseHeldLine(int64_t filePos) override;
    void NoteHitLength(int length) override { hitLength_ = length; }
    bool CommitPending(int accept) override;

private:
    // A held hit and the hit whose entry it holds (the first on its line with line numbers).
    struct Hold {
        int64_t pos;
        std::size_t entry;
    };

    bool WithinCap();
    int64_t EntryOfLine(int line) const;
    int TakeText(const CDocumentReader::LineInfo& info, const unsigned char* hit, char* out);
    int32_t CarryLine(const DocumentHit& hit);
    bool TakeReadLine(const DocumentHit& hit, DocumentLine& line, std::size_t limit);
    bool ReadDocumentLine(const DocumentHit& hit, DocumentLine& line, std::size_t limit);

    CDocumentReader& reader_;
    StopCheck stopCheck_;
    PartTaker partTaker_;
    Texts texts_;
    std::size_t partBytes_ = kPartBytes;
    DocumentHits* value_ = nullptr;
    int hitLength_ = 0;
    uint32_t checks_ = 0; // since the last hit
    bool held_ = false;   // the document's entries wait for the commit
    bool full_ = false;
    bool refused_ = false;
    int64_t hitBase_ = 0; // hits of the document handed on in earlier parts
    // The document's listed lines so far: line number and the document's hit number of the
    // entry's hit; and the highest of them.
    struct ListedLine {
        int line;
        int64_t hit;
    };
    std::vector<ListedLine> lines_;
    int maxLine_ = 0;
    std::vector<Hold> holds_;
    CDocumentBytes documentBytes_; // of the document, for the lines carried
    bool bytesStarted_ = false;    // documentBytes_ reads the current document
};
