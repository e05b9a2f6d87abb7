// The two entry name dialogs over a caller's list of names and its selection: "新規ｴﾝﾄﾘｰ"
// (210) adds a name at the end or inserts it before the selected one, "ｴﾝﾄﾘｰ変更" (211)
// renames or deletes the selected one. On confirmation the caller reads the index back.
#pragma once

#include "dialogs/Cp932Field.h"
#include "forms/EntryNameRules.h"

#include <memory>
#include <wx/dialog.h>

class wxButton;

class CEntryNameDlg : public wxDialog {
public:
    enum : int { idName = 318, idSecond = 319 };

    int Index() const { return index_; }
    wxTextCtrl& NameField() const { return name_->Control(); }
    wxButton& OkButton() const { return *ok_; }
    wxButton& SecondButton() const { return *second_; }

    // The handlers of the two buttons.
    void OnOk(wxCommandEvent& event);
    void OnSecond(wxCommandEvent& event);

protected:
    CEntryNameDlg(wxWindow* parent, const char* title, EntryNames& names, int index);
    // Lays out the controls; the labels of the default button and of button 319.
    void Build(const char* okLabel, const char* secondLabel, const char* note);
    virtual void UpdateButtons() = 0;
    virtual void ApplyOk(const CDString& name) = 0;
    // True when the dialog closes as confirmed.
    virtual bool ApplySecond(const CDString& name) = 0;
    CDString TypedName() const;

    EntryNames& names_;
    int index_;

private:
    std::unique_ptr<Cp932Field> name_;
    wxButton* ok_ = nullptr;
    wxButton* second_ = nullptr;
};

class CNewEntryDlg : public CEntryNameDlg {
public:
    CNewEntryDlg(wxWindow* parent, EntryNames& names, int index);

private:
    void UpdateButtons() override;
    void ApplyOk(const CDString& name) override { EntryNameRules::Add(names_, name, index_); }
    bool ApplySecond(const CDString& name) override {
        EntryNameRules::Insert(names_, name, index_);
        return true;
    }
};

class CChangeEntryDlg : public CEntryNameDlg {
public:
    // `keepOne`: the last remaining name cannot be deleted.
    CChangeEntryDlg(wxWindow* parent, EntryNames& names, int index, bool keepOne);

private:
    void UpdateButtons() override;
    void ApplyOk(const CDString& name) override { EntryNameRules::Rename(names_, name, index_); }
    bool ApplySecond(const CDString& name) override;

    bool keepOne_;
};

// Runs a dialog over the names; true when it was confirmed, `index` then holding its
// selection.
bool RunNewEntryDlg(wxWindow* parent, EntryNames& names, int& index);
bool RunChangeEntryDlg(wxWindow* parent, EntryNames& names, int& index, bool keepOne);
