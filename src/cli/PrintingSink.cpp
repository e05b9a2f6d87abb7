#include "cli/PrintingSink.h"

#include "cli/GrepPrinter.h"
#include "cli/Output.h"
#include "core/text/StringTable.h"
#include "platform/PathRules.h"
#include "platform/StopToken.h"
#include "results/CFindList.h"
#include "results/DiveHitSource.h"
#include "search/CDive.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

constexpr std::size_t kHeldLines = 256;

// The path a file's lines are printed under: for an archive member the folder of the
// archive and the chain of names down to the member.
void EntryPath(DiveHitSource& source, std::string& path) {
    if (!source.InArchive()) {
        path.assign(source.DocumentPath().c_str());
        return;
    }
    path.assign(source.BaseFolder().c_str());
    if (!path.empty() && !PathEndsWithFolderMark(path.c_str()))
        path += kPathSeparator;
    path += source.NameChain();
}

// The path of the dive's document as the printer gets it.
const char* PrintedPath(CDive& dive) {
    thread_local std::string path;
    DiveHitSource source(dive);
    EntryPath(source, path);
    return path.c_str();
}

} // namespace

CPrintingSink::CPrintingSink(CFindList& list, CGrepPrinter* printer, COutput& out,
                             const Rules& rules, CStopToken& stop)
    : list_(list), printer_(printer), out_(out), rules_(rules), stop_(stop) {
    held_.reserve(kHeldLines);
}

// The dive's folder flag says whether the folder still waits for its entry; the result
// list clears it when it records that entry, and without the list this does.
void CPrintingSink::CountFolder(CDive& dive, bool newFolder) {
    if (!newFolder)
        return;
    ++counts_.nPaths;
    total_.nPaths += quiet_ ? 0 : 1;
    dive.newFolder = false;
}

bool CPrintingSink::AddFileHit(CDive& dive, int nMode) {
    bool newFolder = dive.newFolder;
    if (rules_.keep && !list_.AddFileHit(dive, nMode))
        return false;
    lastLine_ = -1;
    if (nMode != amShow) {
        heldFile_ = true;
        heldFolder_ = newFolder;
        held_.clear();
        return true;
    }
    CountFolder(dive, newFolder);
    return StartFile(dive);
}

bool CPrintingSink::StartFile(CDive& dive) {
    ++counts_.nFiles;
    total_.nFiles += quiet_ ? 0 : 1;
    if (printer_ && !quiet_) {
        printer_->BeginFile(PrintedPath(dive), dive.File().Descriptor(), dive.Encoding());
        filePrinted_ = true;
    }
    if (rules_.stopAtFirstHit && !quiet_)
        stopReason_ = Stop::firstHit;
    return OutputOk() && stopReason_ == Stop::none;
}

bool CPrintingSink::AddLineHit(CDive& dive, int64_t nPos, const unsigned char* pHit, int nMode) {
    int line = dive.LineAt(nPos).line;
    HeldLine hit = {line, dive.Block().lineStartPos, nPos, hitLength_};
    if (dive.Converting()) {
        // The printer reads the document's own bytes: where the line begins there it finds.
        hit.lineStart = -1;
        hit.hitPos = dive.DocumentOffset(nPos);
        hit.hitLength = static_cast<int>(dive.DocumentEnd(nPos, hitLength_) - hit.hitPos);
    }
    bool repeat = line == lastLine_;
    if (nMode == amShow && !repeat && !WithinLimit())
        return false;
    if (rules_.keep && !list_.AddLineHit(dive, nPos, pHit, nMode))
        return false;
    lastLine_ = line;
    if (nMode == amShow)
        return TakeLine(hit, repeat);
    // Every held hit is kept: one may be taken back while another on its line stands.
    held_.push_back(hit);
    return true;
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
bool CPrintingSink::TakeLine(const HeldLine& hit, bool repeat) {
    if (!repeat) {
        ++counts_.nLines;
        total_.nLines += quiet_ ? 0 : 1;
    }
    if (printer_ && !quiet_)
        printer_->Hit(hit.line, hit.lineStart, hit.hitPos, hit.hitLength);
    return OutputOk();
}

// The hit at nPos no longer counts; its line goes unless another hit holds it.
void CPrintingSink::ReleaseHeldLine(int64_t nPos) {
    if (rules_.keep)
        list_.ReleaseHeldLine(nPos);
    auto hit = std::find_if(held_.rbegin(), held_.rend(),
                            [nPos](const HeldLine& h) { return h.hitPos == nPos; });
    if (hit != held_.rend())
        held_.erase(std::next(hit).base());
}

bool CPrintingSink::CommitPending(CDive& dive, int bAccept) {
    bool newFolder = dive.newFolder;
    bool complete = !rules_.keep || list_.CommitPending(dive, bAccept);
    bool accepted = bAccept == 1 && heldFile_;
    heldFile_ = false;
    if (!accepted) {
        held_.clear();
        return complete;
    }
    CountFolder(dive, heldFolder_ && newFolder);
    if (!StartFile(dive))
        return false;
    // The expression's operands record their lines in the order they are found.
    std::sort(held_.begin(), held_.end(),
              [](const HeldLine& a, const HeldLine& b) { return a.hitPos < b.hitPos; });
    for (std::size_t i = 0; i < held_.size(); ++i) {
        bool repeat = i > 0 && held_[i].line == held_[i - 1].line;
        if ((!repeat && !WithinLimit()) || !TakeLine(held_[i], repeat))
            return false;
    }
    held_.clear();
    return complete;
}

void CPrintingSink::SetDiveObserver(IDiveObserver* observer) {
    list_.SetDiveObserver(observer);
}

void CPrintingSink::ResetResults() {
    list_.ResetResults();
    counts_ = ResultCounts();
    lastLine_ = -1;
    heldFile_ = false;
    held_.clear();
}

// A document boundary: what the last one printed reaches the reader now.
// -v and -L show documents without hits too.
void CPrintingSink::DocumentSearched(CDive& dive) {
    if (!printer_ || quiet_ || filePrinted_ || !printer_->WantsDocumentsWithoutHits())
        return;
    // A worker that searched the document ahead closed it when it found nothing.
    int fd = dive.File().Descriptor();
    int opened = -1;
    std::string disk;
    DiveHitSource source(dive);
    if (fd < 0 && !source.InArchive() && ProgramPathToDisk(dive.File().path, disk))
        fd = opened = ::open(disk.c_str(), O_RDONLY | O_CLOEXEC);
    printer_->SearchedWithoutHits(PrintedPath(dive), fd, dive.Encoding());
    if (opened >= 0)
        ::close(opened);
}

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

CFindLog& CPrintingSink::SearchLog() {
    return list_.SearchLog();
}

bool CPrintingSink::OutputOk() {
    if (!out_.Failed())
        return true;
    stopReason_ = Stop::outputFailed;
    return false;
}
