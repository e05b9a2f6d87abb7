// The dive command: the find dialog over the run's search settings, then the dive it asks for,
// which runs at the next idle time.
#include "app/DiveEnd.h"
#include "app/DiveFlag.h"
#include "app/ZolvaneApp.h"
#include "dialogs/FileCondDlg.h"
#include "dialogs/FindDialog.h"
#include "dialogs/FolderDlg.h"
#include "dialogs/KeywordDlg.h"
#include "dialogs/SearchMethodDlg.h"
#include "document/MetaStrArray.h"
#include "document/ZolvaneProgram.h"
#include "files/archives/CArchiveManager.h"
#include "search/FindSpec.h"
#include "settings/Options.h"

FindDialogContext CZolvaneApp::FindContext() const {
    COptions& options = program_->Options();
    return {program_->FindSettings(), options, program_->Keywords(), options.metaChars,
            program_->Archives().AnyUsable()};
}

// The dialogs behind the find dialog's buttons, over the run's own objects.
FindDialogLinks CZolvaneApp::FindLinks() {
    // A reference to the program's own settings, not to a local copy, so the links below can use
    // it after this function returns. The application and its program must outlive the links.
    FindSpec& findSpec = program_->FindSettings();
    FindDialogLinks links;
    links.methods = [this, &findSpec] {
        CSearchMethodDlg dialog(frame_, findSpec.methods, program_->Profile());
        dialog.ShowModal();
    };
    links.conditions = [this, &findSpec] {
        CFileCondDlg dialog(frame_, findSpec.fileCond);
        dialog.ShowModal();
    };
    links.folder = [this](const CDString& start, CDString& chosen) {
        CAreaDlg dialog(frame_, start);
        // On cancel, chosen is left untouched and false tells the caller so.
        if (!dialog.DoModal())
            return false;
        chosen = dialog.Path();
        return true;
    };
    links.keywordEntry = [this](CDString& keyword) {
        CKeywordDlg dialog(frame_, keyword, program_->Keywords(), false);
        dialog.ShowModal();
    };
    return links;
}

void CZolvaneApp::RunDiveCommand() {
    CFindDlg dialog(frame_, FindContext(), FindLinks());
    if (dialog.ShowModal() != wxID_OK) {
        // A cancelled dialog still goes through FinishDive, although bDiving was not set here.
        FinishDive();
        return;
    }
    StartConfirmedDive();
}

// Only requests the dive; the search itself runs from idle processing. Setting bDiving now already
// disables the commands barred during a dive, before the first file is read.
void CZolvaneApp::StartConfirmedDive() {
    bDiving = true;
    program_->RequestDive();
    // The window is iconized only if the option asks for it and a frame exists.
    if (program_->Options().fIcon && frame_)
        frame_->Iconize(true);
}
