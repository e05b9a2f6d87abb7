#include "app/DiveEnd.h"

#include "app/DiveFlag.h"
#include "files/CDFile.h"
#include "platform/CurrentFolder.h"
#include "platform/PathRules.h"
#include "platform/Ports.h"
#include "platform/ProgramFolders.h"
#include "settings/Options.h"

#include <string>

namespace {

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

void FinishDive() {
    bDiving = false;
    if (Options().fIcon)
        DiveWindow().RestoreFromIcon();
    ResetCurrentFolder();
}
