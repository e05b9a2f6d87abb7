#include "app/CommandIds.h"
#include "app/ZolvaneApp.h"
#include "dialogs/FindLogDlg.h"
#include "dialogs/OptionDlg.h"
#include "document/TagDocument.h"
#include "document/ZolvaneProgram.h"
#include "forms/ManagerArchives.h"
#include "results/CFindList.h"

// Confirmed options take effect at once: the result list is rebuilt from them, as the
// view commands rebuild it.
bool CZolvaneApp::RunDialogCommand(int id) {
    CFindList& list = program_->Document().List();
    switch (id) {
    case Cmd::OptionSettings: {
        ManagerArchives archives(program_->Archives());
        COptionDlg dialog(frame_, program_->Options(), archives);
        if (dialog.ShowModal() == wxID_OK) {
            list.RebuildRows();
            ShowRows();
        }
        return true;
    }
    case Cmd::SearchLog: {
        CFindLogDlg dialog(frame_, list.SearchLog());
        dialog.ShowModal();
        return true;
    }
    default:
        return false;
    }
}
