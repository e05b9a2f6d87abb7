// The search method dialog without its controls: it edits a working copy of the search
// method list (names, order, each method's options) and commits it to the live list only
// when the dialog is confirmed. The dialog shows two parts: the entry list page (the names,
// with New, Change, up and down) and an option page, 215 for a Japanese-text method or 216
// for an English-text one, chosen by the two tabs. The option page is built afresh for
// every tab switch and every change of the selected method; its values survive only
// through the working copy, and the page a method was last saved on decides its kind.
#pragma once

#include "core/match/SearchMethod.h"
#include "forms/EntryListActions.h"
#include "forms/TabSelection.h"

class CProfileFile;

// The dialog's controls, as the form drives them.
class ISearchMethodView : public IEntryListView {
public:
    // Destroys the option page and builds page `pageId` (215 or 216) in its place.
    virtual void ReplaceOptionPage(int pageId) = 0;
    virtual void InvalidateTabs() = 0;
    // The option page's controls, every flag included (hidden ones too).
    virtual void ShowMethod(const SearchMethod& method) = 0;
    // False when a control's value was refused (the user has been told why).
    virtual bool ReadMethod(SearchMethod& method) = 0;
};

class SearchMethodForm : public IEntryListActions, private ITabPages {
public:
    enum : int { idDialog = 214, idOptionPlaceholder = 384, idEntryPlaceholder = 484 };

    // `live` is the find settings' list; `profile` the settings file the confirmed
    // list is written to.
    SearchMethodForm(CSearchMethodList& live, CProfileFile& profile);

    // Copies the live list, builds the option page that suits the current method, and
    // loads both pages.
    void Open(ISearchMethodView& view);

    // A click on a tab: 1 when the other page is shown now.
    int SelectTab(int index) { return tabs_.SelectTab(index, *this); }
    // A method chosen in the list; false (the selection stays) when the option page
    // refused to store its values. An index outside the list changes nothing.
    bool SelectMethod(int index);
    void SelectEntry(int index) override { SelectMethod(index); }
    void NewEntry() override;
    void ChangeEntry() override;
    void MoveUp() override;
    void MoveDown() override;
    // OK: false keeps the dialog open. Otherwise the working copy becomes the live list and
    // is written to the settings file (a failed write is reported).
    bool Confirm();

    // The tab dialog's exchange: save 1 stores both pages into the working copy (0 when the
    // option page refused), save 0 loads the option page.
    int Exchange(int save) override;

    int CurrentTab() const { return tabs_.CurrentTab(); }
    int OptionPageId() const { return tabs_.CurrentPageId(); }
    const MethodEntryList& Entries() const { return entries_; }
    const CSearchMethodList& Working() const { return working_; }

private:
    void ReplacePage(int pageId) override;
    void InvalidateTabs() override { view_->InvalidateTabs(); }

    bool SavePages();
    bool StoreOptionPage(CDString& attr);
    void LoadOptionPage();
    void TakeEntries();
    const CDString* CurrentAttr() const;
    bool BeforeSelectionChange();
    void AfterSelectionChange();

    CSearchMethodList& live_;
    CProfileFile& profile_;
    CSearchMethodList working_;
    MethodEntryList entries_;
    SearchMethod pageRecord_; // the option page's record, fresh with every page
    TabSelection tabs_;
    ISearchMethodView* view_ = nullptr;
};
