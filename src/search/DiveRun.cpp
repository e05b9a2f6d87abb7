// The dive: from the confirmed find dialog to the end report. It walks the area folder by
// folder (the files of each type pattern first, then the subfolders), hands every document
// to the matcher, or to the result list when the dive has no keyword, and reports how it
// ended in the search log and the status bar.
#include "core/match/Matcher.h"
#include "core/text/ReasonText.h"
#include "core/text/StringTable.h"
#include "files/archives/CArchiveCursor.h"
#include "platform/PathRules.h"
#include "platform/Ports.h"
#include "platform/StopToken.h"
#include "search/CDive.h"
#include "search/CFindLog.h"
#include "search/DiveContext.h"
#include "search/DiveEvents.h"
#include "search/DivePool.h"
#include "search/FindSpec.h"
#include "search/HitCharacter.h"
#include "search/Messages.h"
#include "search/ResultSink.h"
#include "search/SearchedAhead.h"
#include "settings/Options.h"

#include <cstdio>
#include <new>
#include <stdexcept>

namespace {

enum Pane : int { paneStatus = 0, paneKeyword = 5 };

// The case the program gives the folders and names it visits (kept as they are on POSIX).
void ApplyVisitCase(CDString& text) {
    ApplyPathCase(text.GetBuffer(text.GetLength()));
    text.ReleaseBuffer();
}

// A dive without keyword takes neither line numbers nor line texts; the switches are the
// user's again afterwards.
class LineSwitchesOff {
public:
    explicit LineSwitchesOff(FindSpec& findSpec)
        : findSpec_(findSpec), countLines_(findSpec.fCountLines), lineText_(findSpec.fLineText) {
        findSpec.fCountLines = 0;
        findSpec.fLineText = 0;
    }
    ~LineSwitchesOff() {
        findSpec_.fCountLines = countLines_;
        findSpec_.fLineText = lineText_;
    }
    LineSwitchesOff(const LineSwitchesOff&) = delete;
    LineSwitchesOff& operator=(const LineSwitchesOff&) = delete;

private:
    FindSpec& findSpec_;
    int countLines_;
    int lineText_;
};

CDString SpecLine(const char* keyword, const char* types, bool subfolders, const char* folder) {
    CDString line = "FindSpec-> KeyWord: ";
    line += keyword;
    line += "  FileType: ";
    line += types;
    line += subfolders ? "  Paths: " : "  Path: ";
    line += folder;
    return line;
}

// The context is the dive's, and the result list knows a dive runs, for the length of the
// run only.
class RunningContext {
public:
    RunningContext(const DiveContext*& slot, const DiveContext& context, IResultSink& results)
        : slot_(slot), results_(results) {
        slot = &context;
        results.SetDiveObserver(&context.observer);
    }
    ~RunningContext() {
        results_.SetDiveObserver(nullptr);
        slot_ = nullptr;
    }
    RunningContext(const RunningContext&) = delete;
    RunningContext& operator=(const RunningContext&) = delete;

private:
    const DiveContext*& slot_;
    IResultSink& results_;
};

// The search log's lines from below the dive (walker, archives) while the dive runs; what
// they could not search reaches the observer as well.
class DiveLogSink : public ISearchLogSink {
public:
    DiveLogSink(CFindLog& log, IDiveObserver& observer) : log_(log), observer_(observer) {}

    void LogLine(const char* text) override { log_.LogLine(text); }
    void LogProblem(const char* path, const Reason& reason) override {
        log_.LogProblem(path, reason);
        observer_.OnProblem({DiveProblem::Kind::notListed, path, reason, false});
    }

private:
    CFindLog& log_;
    IDiveObserver& observer_;
};

} // namespace

void CDive::PointAt(IResultSink& list) {
    results_ = &list;
    InstallCurrentResults(&list);
}

bool CDive::Prepare(const char* areaPath, const char* typeText, bool bSubfolders, bool bArchives) {
    if (!results_)
        throw std::logic_error("dive prepared without a result list");
    subfolders = bSubfolders;
    archiveSearch = bArchives;
    listOnly = findSpec_.fNoKeyword != 0;
    area.SetPath(areaPath);
    typeList.SetText(typeText);
    walker.filter.selection = findSpec_.pathSelection;
    results_->SetRedraw(true);
    DiveWindow().UpdateResultList();

    const FileConditions& conditions = findSpec_.fileCond;
    int classMask = conditions.GetClassMask();
    if (AllArchiveTypes()) {
        if (!listOnly) {
            // The archives are found whatever their date; the date condition selects members.
            archiveSearch = true;
            SetupWalk(classMask, conditions.GetStartTime(), conditions.GetEndTime());
            GiveAllMembers();
            walker.Setup(classMask, typeList.GetText(), 0, 0, listOnly);
            return true;
        }
        archiveSearch = false; // the archives themselves are the files to list
    }
    if (archiveSearch)
        typeList.AddItems(UsableArchivePatterns());
    SetupWalk(classMask, conditions.GetStartTime(), conditions.GetEndTime());
    return true;
}

void CDive::SetupWalk(int classMask, int32_t dateFrom, int32_t dateTo) {
    walker.Setup(classMask, typeList.GetText(), dateFrom, dateTo, listOnly);
    SetupCursor();
}

DiveOutcome CDive::Run(const DiveContext& context, CMatcher* pMatcher, int bufSize, int prepared) {
    if (!results_)
        throw std::logic_error("dive run without a result list");
    if (bufSize != 0 && !AllocReadBuffer(bufSize, prepared, context.observer))
        return DiveOutcome{};
    RunningContext running(context_, context, *results_);
    const COptions& options = context.options;
    if (cursor) {
        cursor->stop = &context.stop;
        ApplyArchiveCaps(options);
    }
    matcher = pMatcher;
    readErrors = 0;
    CFindLog& log = results_->SearchLog();
    // The search log gets the lines of the walker and the archives while the dive runs.
    DiveLogSink logSink(log, context.observer);
    FrontEndPorts logPort;
    logPort.log = &logSink;
    ScopedPorts logScope(logPort);
    log.Clear();
    CDString folder = area.GetDirectory();
    log.AppendLine(SpecLine(findSpec_.strKeyword, typeList.GetText(), subfolders, folder), false);

    Panes().SetPaneText("", paneStatus);
    bool completed;
    if (listOnly) {
        Panes().SetPaneText(findSpec_.strFileType, paneKeyword);
        LineSwitchesOff noLines(findSpec_);
        completed = DiveArea(folder);
    } else {
        Panes().SetPaneText(findSpec_.strKeyword, paneKeyword);
        reader.SetLineOptions(findSpec_.fCountLines == 1, findSpec_.fLineText != 0,
                              options.iMaxLineText);
        collector_.SetTexts(
            {findSpec_.fCountLines == 1, findSpec_.fLineText != 0, options.iMaxLineText});
        reader.Decoder().SetChoice(static_cast<EncodingChoice>(options.optEncoding));
        reader.Decoder().SetHitCharacter(HitCharacter(*matcher));
        reader.Decoder().SetPrivateForms(findSpec_.PrivateForms());
        StartWorkers(bufSize);
        completed = DiveArea(folder);
        StopWorkers();
        LogEncodings();
    }
    ReportEnd(completed);
    DiveOutcome outcome;
    outcome.end = completed ? DiveOutcome::End::completed : DiveOutcome::End::stopped;
    outcome.counts = results_->Counts();
    return outcome;
}

void CDive::ReportEnd(bool completed) {
    ResultCounts counted = results_->Counts();
    int id = IDS_DIVE_STOPPED;
    if (completed)
        id = counted.Found() ? IDS_DIVE_DONE : IDS_NOT_FOUND;
    char counts[96];
    std::snprintf(counts, sizeof counts, "%d paths - %d files - %d lines Found", counted.nPaths,
                  counted.nFiles, counted.nLines);
    CDString text = LoadStringText(id);
    text += ": ";
    text += counts;
    results_->SearchLog().AppendLine(text, true);
    Panes().SetPaneText(text, paneStatus);

    if (counted.nLines > 0)
        results_->ScrollToEnd();
    results_->SetRedraw(true);
    const COptions& options = context_->options;
    if (options.fSound)
        MessageBoxPort().Beep();
    if (options.fToTopWin)
        DiveWindow().ActivateMainWindow();
    DiveWindow().UpdateResultList();
}

bool CDive::AllocReadBuffer(int size, int prepared, IDiveObserver& observer) {
    if (prepared >= size)
        return false;
    try {
        reader.AllocateBuffer(size);
    } catch (const std::bad_alloc&) {
        observer.OnNotice({IDS_READ_BUFFER_NO_MEMORY, BoxType::IconInformation, true, true, false});
        return false;
    }
    return true;
}

bool CDive::DiveArea(const char* folder) {
    results_->ResetResults();
    return DiveFolder(folder);
}

bool CDive::DiveFolder(const char* folder) {
    try {
        ++folderSerial_;
        CDFile dir(folder);
        ApplyVisitCase(dir.path);
        Panes().SetPaneText(dir.path, paneStatus);
        if (!DiveFolderFiles(dir))
            return false;
        return !subfolders || DiveSubfolders(dir);
    } catch (const std::bad_alloc&) {
    } catch (const CDStringException&) {
    }
    DiveMessage(IDS_LIST_MEMORY_FULL, BoxType::IconInformation, true, &context_->observer);
    CloseFile();
    return false;
}

// The walker's open search is moved aside while a found file is searched, so that nothing
// done for the file can close it.
bool CDive::DiveFolderFiles(CDFile& dir) {
    for (int i = 0;; ++i) {
        CDString type = typeList.GetAt(i);
        if (type.IsEmpty())
            return true;
        dir.SetFileName(type);
        bool found = walker.FindFirst(dir.path, true);
        CDirWalker::Position position = walker.SavePosition();
        while (found) {
            if (CheckCancel())
                return false;
            if (!SearchFoundFile(dir))
                context_->stop.Request();
            if (CheckCancel())
                return false;
            walker.RestorePosition(std::move(position));
            found = walker.FindNext();
            position = walker.SavePosition();
        }
    }
}

bool CDive::DiveSubfolders(CDFile& dir) {
    dir.SetFileName("*.*");
    bool found = walker.FindFirst(dir.path, false);
    CDirWalker::Position position = walker.SavePosition();
    while (found) {
        if (CheckCancel())
            return false;
        const FindRecord& entry = walker.findData;
        if (entry.attributes & FileAttr::Folder) {
            CDString sub = dir.GetDirectory();
            sub += entry.name;
            sub += kPathSeparator;
            if (!DiveFolder(sub))
                return false;
        }
        walker.RestorePosition(std::move(position));
        found = walker.FindNext();
        position = walker.SavePosition();
    }
    return true;
}

// The file the walker found, or each member of it that the archive cursor offers. False
// when the dive must stop.
bool CDive::SearchFoundFile(CDFile& dir) {
    CDString name = walker.findData.name;
    ApplyVisitCase(name);
    dir.SetFileName(name);
    CDFile current;
    current.SetPath(dir);
    foundIndex_ = foundFiles_++;
    bool more = StartDocument(current);
    while (more) {
        Panes().SetPaneText(InArchive() ? DocumentChain() : current.path.c_str(), paneStatus);
        results_->AddScanned();
        if (!ExamineDocument(current))
            return false;
        current.SetPath(dir);
        more = NextDocument();
    }
    PassFoundFile();
    return true;
}

bool CDive::ExamineDocument(CDFile& current) {
    if (listOnly) {
        File().SetPath(current);
        hits_.Clear();
        DescribeDocument(hits_.file, current);
        hits_.fileEntry = true;
        return HandOver(hits_);
    }
    int linesBefore = results_->Counts().nLines;
    bool go = SearchDocument(current);
    if (InArchive())
        DropExtractedCopy(results_->Counts().nLines != linesBefore);
    return go;
}

// Which folder the document lies in, which entry names it and its directory data: the
// walk's find record, or the archive cursor's record of the member.
void CDive::DescribeDocument(DocumentFile& file, const CDFile& current) const {
    file.folderSerial = folderSerial_;
    if (InArchive()) {
        file.SetMember(cursor->baseFolder.path, cursor->nameChain.GetText(),
                       cursor->fileChain.GetText(), current.path);
        file.record = *cursor->MemberRecord();
        return;
    }
    file.SetFile(current.path);
    file.record = walker.findData;
}

bool CDive::SearchDocument(CDFile& current) {
    if (CSearchedAhead* ahead = TakeSearchedAhead(current))
        return HandOverSearchedAhead(*ahead, current);
    collector_.Start(hits_);
    DescribeDocument(hits_.file, current);
    switch (OpenForSearch(current.path)) {
    case openDone: {
        bool go = SearchOpenDocument();
        CloseFile();
        return go;
    }
    case openStop:
        return false;
    default:
        hits_.outcome = DocumentHits::Outcome::skipped;
        return HandOver(hits_);
    }
}

// The matcher answers 0 when the dive was stopped, when a part of the document's hits was
// refused and when the reading failed (the reader then closed the document).
bool CDive::SearchOpenDocument() {
    hits_.descriptor = File().Descriptor();
    int answer = matcher->SearchDocument(collector_);
    collector_.Finish();
    if (collector_.Refused())
        return false;
    bool readFailed = answer == 0 && !File().IsOpen();
    if (readFailed) {
        hits_.outcome = DocumentHits::Outcome::unreadable;
        hits_.descriptor = -1;
        hits_.reason = Reason(IDS_READ_ERROR);
        hits_.reason.Add(reader.LastError().CauseTextId());
    } else if (answer == 0) {
        hits_.outcome = DocumentHits::Outcome::stopped;
    }
    if (!HandOver(hits_))
        return false;
    if (!readFailed)
        return answer != 0;
    // One document that cannot be read must not hide the ones after it.
    LogReadError(hits_.reason);
    return true;
}

// The reader closes a document whose reading failed; the document is left out, and the log
// tells which one and why.
void CDive::LogReadError(const Reason& reason) {
    ++readErrors;
    results_->SearchLog().LogProblem(File().path, reason);
    context_->observer.OnProblem({DiveProblem::Kind::readFailed, File().path, reason, false});
}

int CDive::OpenForSearch(const char* name) {
    File().SetPath(name);
    for (;;) {
        if (reader.Open(CFile::modeRead | CFile::shareDenyNone) ||
            reader.Open(CFile::modeRead | CFile::shareCompat))
            return openDone;
        DiveProblem problem{DiveProblem::Kind::openFailed, name, Reason(IDS_FILE_OPEN_ERROR_LOG),
                            !context_->options.fNoErrDsp};
        ProblemAnswer answer = context_->observer.OnProblem(problem);
        if (problem.question && answer == ProblemAnswer::retry)
            continue;
        CDString line = name;
        line += ' ';
        line += ReasonText(problem.reason).c_str();
        results_->SearchLog().AppendLine(line, true);
        return problem.question && answer == ProblemAnswer::stop ? openStop : openSkip;
    }
}
