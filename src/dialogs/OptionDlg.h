// The option settings dialog (203, "オプション設定"): every option of the program on five
// self-drawn tabs, edited on a working copy that reaches the live Options record only on
// OK. OK and Cancel stand below the page frame and act for whichever page is shown, as
// Enter and Esc inside a page do.
#pragma once

#include "dialogs/TabDlg.h"
#include "forms/OptionForm.h"

class IOptionPage;

class COptionDlg : public CTabDlg, private IOptionView {
public:
    COptionDlg(wxWindow* parent, COptions& live, IOptionArchives& archives);

    OptionForm& Form() { return form_; }
    // The page shown, as an option page.
    IOptionPage& Page() const;

    int Exchange(int save) override { return ExchangePage(save); }
    int SelectTab(int index) override { return form_.SelectTab(index); }
    int ActiveTab() const override { return form_.CurrentTab(); }
    int DrawTabText(wxDC& dc, int index, const TabRect& outline) override;
    void OnConfirm() override;

private:
    void ReplacePage(int pageId) override;
    void InvalidateTabs() override { CTabDlg::InvalidateTabs(); }
    int ExchangePage(int save) override;

    OptionForm form_;
    wxWindow* okButton_ = nullptr;
};
