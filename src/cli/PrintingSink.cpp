#include "cli/PrintingSink.h"

#include "cli/GrepPrinter.h"
#include "cli/Output.h"
#include "core/text/StringTable.h"
#include "platform/PathRules.h"
#include "platform/StopToken.h"
#include "results/CFindList.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

constexpr std::size_t kSortedHits = 256;

} // namespace

CPrintingSink::CPrintingSink(CFindList& list, CGrepPrinter* printer, COutput& out,
                             const Rules& rules, CStopToken& stop)
    : list_(list), printer_(printer), out_(out), rules_(rules), stop_(stop) {
    sorted_.reserve(kSortedHits);
}

// The printer reads the document's own bytes: in a converted document it finds where the
// line begins there.
CPrintingSink::PrintedHit CPrintingSink::Printed(const DocumentHits& hits, const DocumentHit& hit) {
    CarriedLine carried;
    if (const DocumentLine* line = hits.LineOf(hit))
        carried = {hits.BytesOf(*line), line->start, line->length, line->feed};
    if (!hits.Converted())
        return {hit.line, hit.lineStart, hit.pos, hit.length, carried};
    return {hit.line, -1, hit.documentOffset,
            static_cast<int>(hit.documentEnd - hit.documentOffset), carried};
}

bool CPrintingSink::TakeDocument(const DocumentHits& hits) {
    bool taken = hits.committed ? TakeCommitted(hits) : TakeShown(hits);
    if (taken && hits.SearchedWhole())
        ShowWithoutHits(hits);
    return taken;
}

// Each entry reaches the list just before it is printed, as a dive stops at the first one
// refused: the list holds what was printed.
bool CPrintingSink::TakeShown(const DocumentHits& hits) {
    if (hits.fileDropped && rules_.keep)
        list_.TakeEntries(hits, true, 0, 0);
    if (hits.fileEntry) {
        if (rules_.keep && !list_.TakeEntries(hits, true, 0, 0))
            return false;
        lastLine_ = -1;
        CountFolder(hits.file.folderSerial);
        if (!StartFile(hits))
            return false;
    }
    for (std::size_t i = 0; i < hits.hits.size(); ++i) {
        const DocumentHit& hit = hits.hits[i];
        bool repeat = hit.line == lastLine_;
        if (!repeat && !WithinLimit())
            return false;
        if (rules_.keep && !list_.TakeEntries(hits, false, i, i + 1))
            return false;
        lastLine_ = hit.line;
        if (!TakeLine(Printed(hits, hit), repeat))
            return false;
    }
    return true;
}

// The list commits the whole document first; the expression's operands found their lines
// in their own order, and the printer wants them in the order of their offsets.
bool CPrintingSink::TakeCommitted(const DocumentHits& hits) {
    bool complete = !rules_.keep || list_.TakeDocument(hits);
    if (!hits.fileEntry)
        return complete;
    CountFolder(hits.file.folderSerial);
    if (!StartFile(hits))
        return false;
    sorted_.clear();
    for (const DocumentHit& hit : hits.hits)
        if (!hit.released)
            sorted_.push_back(Printed(hits, hit));
    std::sort(sorted_.begin(), sorted_.end(),
              [](const PrintedHit& a, const PrintedHit& b) { return a.hitPos < b.hitPos; });
    for (std::size_t i = 0; i < sorted_.size(); ++i) {
        bool repeat = i > 0 && sorted_[i].line == sorted_[i - 1].line;
        if ((!repeat && !WithinLimit()) || !TakeLine(sorted_[i], repeat))
            return false;
    }
    return complete;
}

// The path a file's lines are printed under: for an archive member the folder of the
// archive and the chain of names down to the member.
const char* CPrintingSink::PrintedPath(const DocumentHits& hits) {
    path_.assign(hits.file.folder.c_str());
    path_ += hits.file.name.c_str();
    return path_.c_str();
}

void CPrintingSink::CountFolder(int folderSerial) {
    if (folderSerial == countedFolder_)
        return;
    countedFolder_ = folderSerial;
    ++counts_.nPaths;
    total_.nPaths += quiet_ ? 0 : 1;
}

bool CPrintingSink::StartFile(const DocumentHits& hits) {
    ++counts_.nFiles;
    total_.nFiles += quiet_ ? 0 : 1;
    if (printer_ && !quiet_) {
        printer_->BeginFile(PrintedPath(hits), hits.descriptor, hits.encoding);
        filePrinted_ = true;
    }
    if (rules_.stopAtFirstHit && !quiet_)
        stopReason_ = Stop::firstHit;
    return OutputOk() && stopReason_ == Stop::none;
}

bool CPrintingSink::WithinLimit() {
    int lines = quiet_ ? counts_.nLines : total_.nLines;
    if (rules_.maxLines == 0 || lines < rules_.maxLines)
        return true;
    stopReason_ = Stop::lineLimit;
    if (printer_)
        printer_->CutShort();
    list_.SearchLog().AppendLine(LoadStringText(IDS_LIST_LINE_LIMIT), true);
    return false;
}

// A line entry is counted once; every hit on it reaches the printer, which marks them all.
bool CPrintingSink::TakeLine(const PrintedHit& hit, bool repeat) {
    if (!repeat) {
        ++counts_.nLines;
        total_.nLines += quiet_ ? 0 : 1;
    }
    if (printer_ && !quiet_)
        printer_->Hit(hit.line, hit.lineStart, hit.hitPos, hit.hitLength, hit.carried);
    return OutputOk();
}

void CPrintingSink::SetDiveObserver(IDiveObserver* observer) {
    list_.SetDiveObserver(observer);
}

void CPrintingSink::ResetResults() {
    list_.ResetResults();
    counts_ = ResultCounts();
    countedFolder_ = 0;
    lastLine_ = -1;
}

// -v and -L show documents without hits too. A worker that searched the document ahead
// closed it when it found nothing.
void CPrintingSink::ShowWithoutHits(const DocumentHits& hits) {
    if (!printer_ || quiet_ || filePrinted_ || !printer_->WantsDocumentsWithoutHits())
        return;
    int fd = hits.descriptor;
    int opened = -1;
    std::string disk;
    if (fd < 0 && !hits.file.inArchive && ProgramPathToDisk(hits.file.path, disk))
        fd = opened = ::open(disk.c_str(), O_RDONLY | O_CLOEXEC);
    printer_->SearchedWithoutHits(PrintedPath(hits), fd, hits.encoding);
    if (opened >= 0)
        ::close(opened);
}

// A document boundary: what the last one printed reaches the reader now.
void CPrintingSink::AddScanned() {
    filePrinted_ = false;
    list_.AddScanned();
    if (printer_)
        printer_->EndFile();
    out_.Flush();
    if (!OutputOk())
        stop_.Request();
}

void CPrintingSink::FinishDive() {
    if (printer_)
        printer_->EndFile();
    out_.Flush();
    OutputOk();
}

void CPrintingSink::SetRedraw(bool on) {
    list_.SetRedraw(on);
}

void CPrintingSink::ScrollToEnd() {
    list_.ScrollToEnd();
}

bool CPrintingSink::WantsLineBytes() const {
    return printer_ && printer_->PrintsHitLines();
}

CFindLog& CPrintingSink::SearchLog() {
    return list_.SearchLog();
}

bool CPrintingSink::OutputOk() {
    if (!out_.Failed())
        return true;
    stopReason_ = Stop::outputFailed;
    return false;
}
