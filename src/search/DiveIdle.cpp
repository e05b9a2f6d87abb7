#include "search/DiveIdle.h"

#include "core/text/StringTable.h"
#include "files/CDFile.h"
#include "platform/CurrentFolder.h"
#include "platform/DiveFlag.h"
#include "platform/PathRules.h"
#include "platform/Ports.h"
#include "platform/ProgramFolders.h"
#include "search/CDive.h"
#include "search/FindSpec.h"
#include "search/MatcherHolder.h"
#include "search/Messages.h"
#include "settings/Options.h"

#include <string>

namespace {

// A matcher that cannot be prepared has run out of memory; the user is told why nothing
// happens.
bool RunKeywordDive(CDive& dive, CMatcherHolder& holder, COuterExpr* compiled) {
    int prepared = holder.PrepareMatcher(dive.FindSettings(), compiled);
    if (prepared == 0) {
        ShowMessage(IDS_ACTION_NO_MEMORY, BoxType::IconInformation, true, true, false);
        return false;
    }
    return dive.Run(holder.Matcher(), Options().iReadSize, prepared);
}

// The current folder is only where Save As proposes its name; when neither folder can be
// entered the old one serves as well.
void ResetCurrentFolder() {
    CDFile document(DiveWindow().DocumentPath().c_str());
    if (document.IsFileName() && SetCurrentFolder(document.GetDirectory()))
        return;
    std::string programFolder;
    if (DiskPathToProgram(SettingsFolder().c_str(), programFolder))
        SetCurrentFolder(programFolder.c_str());
}

} // namespace

bool RunRequestedDive(CDive& dive, CMatcherHolder& holder, COuterExpr* compiled) {
    if (!bDiving)
        return false;
    bool completed = dive.FindSettings().fNoKeyword ? dive.Run(nullptr, 0, 0)
                                                    : RunKeywordDive(dive, holder, compiled);
    FinishDive();
    return completed;
}

void FinishDive() {
    bDiving = false;
    if (Options().fIcon)
        DiveWindow().RestoreFromIcon();
    ResetCurrentFolder();
}
