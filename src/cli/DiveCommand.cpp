#include "cli/DiveCommand.h"

#include "cli/ConsolePorts.h"
#include "cli/DiveArguments.h"
#include "cli/DiveSession.h"
#include "cli/MethodChoice.h"
#include "cli/ResultPrinter.h"
#include "cli/TerminalText.h"
#include "core/OuterExpr.h"
#include "files/FileFilter.h"
#include "files/FolderUtil.h"
#include "platform/DiveFlag.h"
#include "platform/Ports.h"
#include "results/CFindList.h"
#include "search/CDive.h"
#include "search/DiveIdle.h"
#include "search/FindSpec.h"
#include "search/Messages.h"
#include "store/Options.h"
#include "store/TagDocument.h"

#include <climits>
#include <cstdio>
#include <ctime>
#include <string>

namespace {

enum MessageId : int {
    kMsgNoClass = 632,
    kMsgStartInFuture = 651,
    kMsgEnterDate = 652,
    kMsgPathNotFound = 663,
};

void Complain(const char* cp932) {
    std::fputs("zolvane-dive: ", stderr);
    WriteText(stderr, cp932, false);
    std::fputc('\n', stderr);
}

// The view type, the row limit and the read buffer are options of the Options record.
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
        BoxMessage(kMsgNoClass, BoxType::IconInformation);
        return false;
    }
    if (!args.fromTime && !args.toTime)
        return true;
    if (!args.fromTime) {
        BoxMessage(kMsgEnterDate, BoxType::IconInformation);
        return false;
    }
    if (*args.fromTime > std::time(nullptr)) {
        BoxMessage(kMsgStartInFuture, BoxType::IconInformation);
        return false;
    }
    cond.nDateCond = FileConditions::dcRange;
    cond.startTime = *args.fromTime;
    cond.endTime = args.toTime ? *args.toTime : INT32_MAX;
    return true;
}

// What the find dialog takes from its controls before it is confirmed.
bool FillSpec(FindSpec& spec, const DiveArguments& args) {
    spec.strKeyword = args.keyword.c_str();
    spec.strFileType = args.types.c_str();
    spec.strArea = args.area.c_str();
    spec.fSubDir = args.subfolders;
    spec.fArc = args.archives;
    spec.fMetaChars = args.expression;
    return ApplyConditions(spec.fileCond, args);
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

// The dive command of the view, then the idle step that runs the requested dive. Answers
// false when the dive did not start (its message said why).
bool RunDive(CDiveSession& session, CConsolePorts& ports) {
    FindSpec& spec = session.Spec();
    CDive& dive = session.Dive();
    CFindList& list = session.Document().List();
    dive.PointAt(list);
    bDiving = true;
    dive.Prepare(spec.preparedArea.path, spec.preparedTypes.GetText(), spec.fSubDir != 0, spec.fArc != 0);
    RunRequestedDive(dive, session.Holder(), &session.Compiler());
    ports.ClearProgress();
    if (list.log.strLog.IsEmpty())
        return false;
    WriteText(stderr, ports.StatusText().c_str(), false);
    std::fputc('\n', stderr);
    return true;
}

} // namespace

int DiveAndPrint(CDiveSession& session, const DiveArguments& args, CConsolePorts& ports) {
    FindSpec& spec = session.Spec();
    ApplyOptions(session.Options(), args);
    if (!FillSpec(spec, args))
        return kExitError;
    if (!FolderExists(spec.strArea)) {
        BoxMessage(kMsgPathNotFound, BoxType::IconExclamation);
        return kExitError;
    }
    {
        CMethodChoice choice(spec.methods);
        std::string error;
        if (!choice.Apply(args, error)) {
            Complain(error.c_str());
            return kExitError;
        }
        spec.nMethodIndex = choice.Current();
        if (!spec.PrepareSpec())
            return kExitError; // the keyword compiler has shown why
        spec.AddHistory();
        if (!RunDive(session, ports))
            return kExitError;
    }
    CFindList& list = session.Document().List();
    Print(list, args);
    if (!SaveIfAsked(session.Document(), args))
        return kExitError;
    return Found(list) ? kExitFound : kExitNothing;
}

int ShowTagFile(CDiveSession& session, const DiveArguments& args) {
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
