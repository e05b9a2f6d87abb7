// The option settings dialog (203) without its controls: five pages over one placeholder
// edit a working copy of the Options record, which reaches the live record only when the
// dialog is confirmed. Each opening starts from the live record, so what a cancelled
// opening changed never comes back. The one thing a cancel does not undo is the work
// folder that the file conversion page hands to the archive search when it is loaded and
// when it stores a new folder.
#pragma once

#include "forms/OptionPageFields.h"
#include "forms/TabSelection.h"
#include "settings/Options.h"

// What the dialog asks of the archive search.
class IOptionArchives {
public:
    virtual ~IOptionArchives() = default;
    // The archiver library of the kind (COptions::akLha, akZip) is loaded.
    virtual bool IsLoaded(int kind) const = 0;
    // The folder becomes the archive search's work folder.
    virtual void TakeWorkFolder(const char* folder) = 0;
};

// The dialog's controls, as the form drives them.
class IOptionView {
public:
    virtual ~IOptionView() = default;
    // Destroys the current page and builds page `pageId` over the placeholder.
    virtual void ReplacePage(int pageId) = 0;
    virtual void InvalidateTabs() = 0;
    // save 1: the current page stores into the working copy, 0 when it refuses; save 0:
    // the page is filled from the working copy.
    virtual int ExchangePage(int save) = 0;
};

class OptionForm : private ITabPages {
public:
    enum : int {
        idDialog = 203,
        idPlaceholder = 483,
        idDivePage = 204,
        idListPage = 205,
        idStartPage = 206,
        idMetaCharPage = 207,
        idConvPage = 208,
        kTabCount = 5,
    };

    // `live` is the program's record; the working copy is built as every record is.
    OptionForm(COptions& live, IOptionArchives& archives);

    // The working copy takes the live record; the first page is built and loaded.
    void Open(IOptionView& view);
    int SelectTab(int index) { return tabs_.SelectTab(index, *this); }
    // OK: false keeps the dialog open on the page that refused; otherwise the working copy
    // becomes the live record.
    bool Confirm();

    int CurrentTab() const { return tabs_.CurrentTab(); }
    int CurrentPageId() const { return tabs_.CurrentPageId(); }
    COptions& Working() { return working_; }

    // The pages' exchanges with the working copy.
    DivePageFields DiveFields() const { return DiveFieldsOf(working_); }
    bool StoreDive(const DivePageFields& fields) { return StoreDiveFields(fields, working_); }
    ListPageFields ListFields() const { return ListFieldsOf(working_); }
    bool StoreList(const ListPageFields& fields) { return StoreListFields(fields, working_); }
    StartPageFields StartFields() const { return StartFieldsOf(working_); }
    void StoreStart(const StartPageFields& fields) { StoreStartFields(fields, working_); }
    // Loading the file conversion page hands the working copy's folder to the archive search;
    // a stored folder is handed over at once.
    ConvPageFields LoadConv();
    bool StoreConv(const ConvPageFields& fields);

private:
    int Exchange(int save) override { return view_->ExchangePage(save); }
    void ReplacePage(int pageId) override { view_->ReplacePage(pageId); }
    void InvalidateTabs() override { view_->InvalidateTabs(); }

    COptions& live_;
    IOptionArchives& archives_;
    COptions working_;
    TabSelection tabs_;
    IOptionView* view_ = nullptr;
};
