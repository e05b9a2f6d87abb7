// The dive run: from the confirmed find dialog to the end report. It prepares the document
// source, walks the area with it, and reports how the dive ended in the search log and the
// status bar.
#include "core/text/StringTable.h"
#include "platform/Ports.h"
#include "search/CDive.h"
#include "search/CFindLog.h"
#include "search/DiveContext.h"
#include "search/DiveEvents.h"
#include "search/FindSpec.h"
#include "search/Messages.h"
#include "search/ResultSink.h"
#include "settings/Options.h"

#include <cstdio>
#include <new>
#include <stdexcept>

namespace {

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
    source.Prepare(findSpec_, areaPath, typeText, bSubfolders, bArchives);
    results_->SetRedraw(true);
    DiveWindow().UpdateResultList();
    return true;
}

DiveOutcome CDive::Run(const DiveContext& context, CMatcher* pMatcher, int bufSize, int prepared) {
    if (!results_)
        throw std::logic_error("dive run without a result list");
    if (bufSize != 0 && !AllocReadBuffer(bufSize, prepared, context.observer))
        return DiveOutcome{};
    RunningContext running(context_, context, *results_);
    source.StartRun(context.stop, context.options);
    matcher_ = pMatcher;
    search.readErrors = 0;
    CFindLog& log = results_->SearchLog();
    // The search log gets the lines of the walker and the archives while the dive runs.
    DiveLogSink logSink(log, context.observer);
    FrontEndPorts logPort;
    logPort.log = &logSink;
    ScopedPorts logScope(logPort);
    log.Clear();
    CDString folder = source.area.GetDirectory();
    log.AppendLine(
        SpecLine(findSpec_.strKeyword, source.typeList.GetText(), source.subfolders, folder),
        false);

    const char* subject = source.listOnly ? findSpec_.strFileType : findSpec_.strKeyword;
    context.observer.OnProgress({DiveProgress::Kind::started, subject});
    bool completed;
    if (source.listOnly) {
        LineSwitchesOff noLines(findSpec_);
        completed = DiveArea(folder);
    } else {
        bool lineBytes = results_->WantsLineBytes();
        search.StartRun(findSpec_, context, log, lineBytes, *matcher_);
        ahead_.Start(source, findSpec_, context, *matcher_, bufSize, lineBytes);
        completed = DiveArea(folder);
        ahead_.Stop(source);
        search.EndRun();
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
    if (counted.nLines > 0)
        results_->ScrollToEnd();
    results_->SetRedraw(true);
    const COptions& options = context_->options;
    context_->observer.OnProgress(
        {DiveProgress::Kind::ended, text, options.fSound != 0, options.fToTopWin != 0});
}

bool CDive::AllocReadBuffer(int size, int prepared, IDiveObserver& observer) {
    if (prepared >= size)
        return false;
    try {
        search.reader.AllocateBuffer(size);
    } catch (const std::bad_alloc&) {
        observer.OnNotice({IDS_READ_BUFFER_NO_MEMORY, BoxType::IconInformation, true, true, false});
        return false;
    }
    return true;
}

// Memory running out anywhere in the walk stops the dive with its message.
bool CDive::DiveArea(const char* folder) {
    results_->ResetResults();
    try {
        return source.Walk(folder, *this);
    } catch (const std::bad_alloc&) {
    } catch (const CDStringException&) {
    }
    DiveMessage(IDS_LIST_MEMORY_FULL, BoxType::IconInformation, true, &context_->observer);
    search.CloseFile();
    return false;
}
