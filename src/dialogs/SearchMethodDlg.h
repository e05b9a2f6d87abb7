// The search method dialog (214, "検索手法設定"): the list of search methods with their
// order, names and options, edited on a working copy that reaches the find
// settings' list and the settings file only on OK. The entry list page sits above
// two self-drawn tabs, "和文" and "英文", that show the current method on option page 215
// or 216.
#pragma once

#include "dialogs/TabDlg.h"
#include "forms/SearchMethodForm.h"

class CMethodEntryPage;
class CMethodOptionPage;
class CProfileFile;

class CSearchMethodDlg : public CTabDlg, private ISearchMethodView {
public:
    // `live` is the find settings' list, `profile` the settings file.
    CSearchMethodDlg(wxWindow* parent, CSearchMethodList& live, CProfileFile& profile);

    SearchMethodForm& Form() { return form_; }
    CMethodEntryPage& EntryPage() const { return *entryPage_; }
    CMethodOptionPage& OptionPage() const;

    int Exchange(int save) override { return form_.Exchange(save); }
    int SelectTab(int index) override { return form_.SelectTab(index); }
    int ActiveTab() const override { return form_.CurrentTab(); }
    int DrawTabText(wxDC& dc, int index, const TabRect& outline) override;
    void OnConfirm() override;

private:
    void Build();
    void ReplaceOptionPage(int pageId) override;
    void InvalidateTabs() override { CTabDlg::InvalidateTabs(); }
    void ShowMethod(const SearchMethod& method) override;
    bool ReadMethod(SearchMethod& method) override;
    void ShowEntries(const MethodEntryList& entries) override;
    bool RunNewEntry(EntryNames& names, int& index) override;
    bool RunChangeEntry(EntryNames& names, int& index, bool keepOne) override;

    SearchMethodForm form_;
    CMethodEntryPage* entryPage_ = nullptr;
    wxWindow* okButton_ = nullptr;
};
