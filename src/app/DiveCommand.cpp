// The dive command: the find dialog over the run's search settings, then the dive it asks for,
// which runs at the next idle time.
#include "app/ZolvaneApp.h"

#include "dialogs/FindDialog.h"
#include "document/MetaStrArray.h"
#include "document/ZolvaneProgram.h"
#include "files/archives/CArchiveManager.h"
#include "search/DiveIdle.h"
#include "settings/Options.h"

FindDialogContext CZolvaneApp::FindContext() const
{
    COptions& options = program_->Options();
    return {program_->FindSettings(), options, program_->Keywords(), options.metaChars,
            program_->Archives().AnyUsable()};
}

FindDialogLinks CZolvaneApp::FindLinks()
{
    return {};
}

void CZolvaneApp::RunDiveCommand()
{
    CFindDlg dialog(frame_, FindContext(), FindLinks());
    if (dialog.ShowModal() != wxID_OK) {
        FinishDive();
        return;
    }
    StartConfirmedDive();
}

void CZolvaneApp::StartConfirmedDive()
{
    program_->RequestDive();
    if (program_->Options().fIcon && frame_)
        frame_->Iconize(true);
}
