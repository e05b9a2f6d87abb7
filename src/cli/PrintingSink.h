// Where a command-line dive puts its hits: printed as the dive reaches them and, only when
// something needs the results afterwards (a tag file, the list's rows), kept in the result
// list as well. It keeps its own counters, so that a dive whose results are not kept still
// reports what it found, and it stops the dive when the output fails, when the line limit
// is reached or, for a question that the first hit answers (-q), at the first hit.
#pragma once

#include "cli/DocumentLines.h"
#include "search/DocumentHits.h"
#include "search/ResultSink.h"

#include <cstdint>
#include <string>
#include <vector>

class CFindList;
class CGrepPrinter;
class COutput;
class CStopToken;

class CPrintingSink : public IResultSink {
public:
    enum class Stop { none, lineLimit, firstHit, outputFailed };

    struct Rules {
        bool keep = false; // the result list gets every entry too
        int maxLines = 0;  // line entries at most, 0 for no limit
        bool stopAtFirstHit = false;
    };

    // `printer` is null when nothing is printed while the dive runs; a failed output asks
    // the dive to stop through `stop`.
    CPrintingSink(CFindList& list, CGrepPrinter* printer, COutput& out, const Rules& rules,
                  CStopToken& stop);

    // Prints the document's hits and, when results are kept, gives the list its entries in
    // the order the list would take them on its own.
    bool TakeDocument(const DocumentHits& hits) override;
    void SetDiveObserver(IDiveObserver* observer) override;
    void ResetResults() override;
    void AddScanned() override;
    ResultCounts Counts() const override { return counts_; }
    void SetRedraw(bool on) override;
    void ScrollToEnd() override;
    CFindLog& SearchLog() override;
    bool WantsLineBytes() const override;

    // A dive whose results are neither printed nor counted in the total (--repeat measures
    // the earlier ones).
    void SetQuiet(bool quiet) { quiet_ = quiet; }
    // Ends the last file's output once a dive is over.
    void FinishDive();
    // What every dive of the run found.
    const ResultCounts& Total() const { return total_; }
    Stop StopReason() const { return stopReason_; }

private:
    // A hit as the printer gets it.
    struct PrintedHit {
        int line;
        int64_t lineStart; // -1: the printer finds it
        int64_t hitPos;    // offsets and length in the document's own bytes
        int hitLength;
        CarriedLine carried; // the line's bytes, when the value carries them
    };

    static PrintedHit Printed(const DocumentHits& hits, const DocumentHit& hit);
    bool TakeShown(const DocumentHits& hits);
    bool TakeCommitted(const DocumentHits& hits);
    void ShowWithoutHits(const DocumentHits& hits);
    const char* PrintedPath(const DocumentHits& hits);
    void CountFolder(int folderSerial);
    bool StartFile(const DocumentHits& hits);
    bool WithinLimit();
    bool TakeLine(const PrintedHit& hit, bool repeat);
    bool OutputOk();

    CFindList& list_;
    CGrepPrinter* printer_;
    COutput& out_;
    Rules rules_;
    CStopToken& stop_;
    ResultCounts counts_;
    ResultCounts total_;
    Stop stopReason_ = Stop::none;
    bool quiet_ = false;
    int countedFolder_ = 0;          // folder serial of the last folder counted
    int lastLine_ = -1;              // line of the file's last line entry, -1 for none
    bool filePrinted_ = false;       // the printer has the document as a file with hits
    std::string path_;               // the path the document is printed under
    std::vector<PrintedHit> sorted_; // a committed document's hits in the order of offsets
};
