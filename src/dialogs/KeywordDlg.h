// The keyword entry dialog "キーワード・エントリー" (220): a tab dialog with the registered
// keyword editing page (218) and the input helper (219), working on copies of the caller's
// keyword and of the registered keywords (KeywordEntryForm) that reach the caller only on
// OK. In single-page mode (the command that edits the registered keywords alone) the second
// tab shows no caption and cannot be chosen.
#pragma once

#include "dialogs/TabDlg.h"
#include "forms/KeywordEntryForm.h"

class CKeywordFieldPage;

class CKeywordDlg : public CTabDlg, private ITabPages {
public:
    enum : int { idPagePlaceholder = 483 };

    CKeywordDlg(wxWindow* parent, CDString& keyword, CMetaStrArray& store, bool singlePage);

    KeywordEntryForm& Form() { return form_; }
    CKeywordFieldPage& Page() const;

    int Exchange(int save) override;
    int SelectTab(int index) override { return form_.SelectTab(index, *this); }
    int ActiveTab() const override { return form_.CurrentTab(); }
    int DrawTabText(wxDC& dc, int index, const TabRect& outline) override;
    void OnConfirm() override;

private:
    void ReplacePage(int pageId) override;
    void InvalidateTabs() override { CTabDlg::InvalidateTabs(); }

    KeywordEntryForm form_;
};
