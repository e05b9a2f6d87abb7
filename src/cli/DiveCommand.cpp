#include "cli/DiveCommand.h"

#include "core/text/StringTable.h"
#include "cli/ConsolePorts.h"
#include "cli/DiveArguments.h"
#include "cli/MethodChoice.h"
#include "cli/ResultPrinter.h"
#include "cli/TerminalText.h"
#include "core/keyword/OuterExpr.h"
#include "files/FileFilter.h"
#include "files/FolderUtil.h"
#include "platform/DiveFlag.h"
#include "platform/Ports.h"
#include "results/CFindList.h"
#include "search/CDive.h"
#include "search/DiveIdle.h"
#include "search/FindSpec.h"
#include "search/Messages.h"
#include "settings/Options.h"
#include "document/TagDocument.h"
#include "document/ZolvaneProgram.h"

#include <chrono>
#include <climits>
#include <cstdio>
#include <ctime>
#include <string>

namespace {

void Complain(const char* cp932) {
    std::fputs("zolvane-dive: ", stderr);
    WriteText(stderr, cp932, false);
    std::fputc('\n', stderr);
}

// The view type, the row limit, the read buffer and the document encoding are options of
// the Options record.
void ApplyOptions(COptions& options, const DiveArguments& args) {
    if (args.view) {
        using View = DiveArguments::View;
        options.fDir = *args.view == View::tree || *args.view == View::path;
        options.fFile = *args.view == View::tree || *args.view == View::file;
    }
    if (args.maxLines)
        options.iMaxLines = *args.maxLines;
    if (args.readKb)
        options.iReadSize = *args.readKb * 1024;
    if (args.encoding)
        options.optEncoding = *args.encoding;
}

void SetClasses(FileConditions& cond, int mask) {
    cond.fSysFile = (mask & FileClass::System) != 0;
    cond.fHideFile = (mask & FileClass::Hidden) != 0;
    cond.fProgFile = (mask & FileClass::Program) != 0;
    cond.fDocFile = (mask & FileClass::Document) != 0;
    cond.fOtherFile = (mask & FileClass::Other) != 0;
}

// The checks of the file conditions dialog. A start alone reaches up to any later date.
bool ApplyConditions(FileConditions& cond, const DiveArguments& args) {
    if (args.classMask)
        SetClasses(cond, *args.classMask);
    if (cond.GetClassMask() == 0) {
        BoxMessage(IDS_NO_FILE_CLASS, BoxType::IconInformation);
        return false;
    }
    if (!args.fromTime && !args.toTime)
        return true;
    if (!args.fromTime) {
        BoxMessage(IDS_ENTER_DATE, BoxType::IconInformation);
        return false;
    }
    if (*args.fromTime > std::time(nullptr)) {
        BoxMessage(IDS_START_TIME_FUTURE, BoxType::IconInformation);
        return false;
    }
    cond.nDateCond = FileConditions::dcRange;
    cond.startTime = *args.fromTime;
    cond.endTime = args.toTime ? *args.toTime : INT32_MAX;
    return true;
}

// What the find dialog takes from its controls before it is confirmed.
bool FillSpec(FindSpec& findSpec, const DiveArguments& args) {
    findSpec.strKeyword = args.keyword.c_str();
    findSpec.strFileType = args.types.c_str();
    findSpec.strArea = args.area.c_str();
    findSpec.fSubDir = args.subfolders;
    findSpec.fArc = args.archives;
    findSpec.fMetaChars = args.expression;
    return ApplyConditions(findSpec.fileCond, args);
}

void Print(CFindList& list, const DiveArguments& args) {
    if (args.format == DiveArguments::Format::rows) {
        if (args.sort)
            list.SortResults(*args.sort);
        if (args.foldPaths)
            list.StoreResults(*args.foldPaths);
        PrintRows(stdout, list, args.raw);
    } else {
        PrintGrep(stdout, list, args.raw);
    }
    if (args.log)
        PrintLog(stdout, list.log, args.raw);
    std::fflush(stdout);
}

bool SaveIfAsked(CZolvaneDoc& doc, const DiveArguments& args) {
    if (!args.save)
        return true;
    TagFileResult result = doc.OnSaveDocument(args.save->c_str());
    if (!result.Succeeded())
        Complain(result.Describe(args.save->c_str()));
    return result.Succeeded();
}

bool Found(const CFindList& list) { return list.nPaths > 0 || list.nFiles > 0 || list.nLines > 0; }

enum class DiveEnd { notStarted, failed, stopped, completed };

// The dive command of the view, then the idle step that runs the requested dive. A dive
// that did not start has shown its message.
DiveEnd RunDive(CZolvaneProgram& session, CConsolePorts& ports) {
    CFindList& list = session.Document().List();
    session.RequestDive();
    bool completed = session.RunRequestedDive();
    ports.ClearProgress();
    if (list.log.strLog.IsEmpty())
        return DiveEnd::notStarted;
    WriteText(stderr, ports.StatusText().c_str(), false);
    std::fputc('\n', stderr);
    if (session.Dive().stoppedByError)
        return DiveEnd::failed;
    return completed ? DiveEnd::completed : DiveEnd::stopped;
}

void ReportTime(int dive, int dives, std::chrono::steady_clock::duration taken) {
    std::fprintf(stderr, "zolvane-dive: dive %d of %d: %.6f s\n", dive, dives,
                 std::chrono::duration<double>(taken).count());
}

// The find dialog confirmed and its dive run, `args.repeat` times over as a user repeating
// the search would; the results of the last dive stay. A dive stopped by Ctrl+C ends the
// series, and so does an error. How the last dive ended.
DiveEnd RunDives(CZolvaneProgram& session, const DiveArguments& args, CConsolePorts& ports) {
    FindSpec& findSpec = session.FindSettings();
    DiveEnd end = DiveEnd::completed;
    for (int n = 1; n <= args.repeat && end == DiveEnd::completed; ++n) {
        auto start = std::chrono::steady_clock::now();
        if (!findSpec.PrepareSpec())
            return DiveEnd::notStarted; // the keyword compiler has shown why
        findSpec.AddHistory();
        end = RunDive(session, ports);
        if (args.times)
            ReportTime(n, args.repeat, std::chrono::steady_clock::now() - start);
    }
    return end;
}

} // namespace

int DiveAndPrint(CZolvaneProgram& session, const DiveArguments& args, CConsolePorts& ports) {
    FindSpec& findSpec = session.FindSettings();
    ApplyOptions(session.Options(), args);
    if (!FillSpec(findSpec, args))
        return kExitError;
    if (!FolderExists(findSpec.strArea)) {
        BoxMessage(IDS_PATH_NOT_FOUND, BoxType::IconExclamation);
        return kExitError;
    }
    DiveEnd end = DiveEnd::notStarted;
    {
        CMethodChoice choice(findSpec.methods);
        std::string error;
        if (!choice.Apply(args, error)) {
            Complain(error.c_str());
            return kExitError;
        }
        findSpec.nMethodIndex = choice.Current();
        end = RunDives(session, args, ports);
        if (end == DiveEnd::notStarted)
            return kExitError;
    }
    CFindList& list = session.Document().List();
    Print(list, args);
    if (!SaveIfAsked(session.Document(), args) || end == DiveEnd::failed)
        return kExitError; // what was found before the error is printed all the same
    return Found(list) ? kExitFound : kExitNothing;
}

int ShowTagFile(CZolvaneProgram& session, const DiveArguments& args) {
    ApplyOptions(session.Options(), args);
    CZolvaneDoc& doc = session.Document();
    TagFileResult result = doc.OnOpenDocument(args.show->c_str());
    if (!result.Succeeded()) {
        Complain(result.Describe(args.show->c_str()));
        return kExitError;
    }
    Print(doc.List(), args);
    return doc.List().Array().GetSize() > 0 ? kExitFound : kExitNothing;
}
