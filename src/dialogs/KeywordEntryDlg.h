// The entry dialogs of the registered keywords over the keyword list's store and selection:
// "新規ｴﾝﾄﾘｰ" (223) adds an entry at the end or inserts it before the selected one,
// "ｴﾝﾄﾘｰ変更" (222) changes or deletes the selected one. KeywordEntryRules decides; on
// confirmation the caller reads the index to select back.
#pragma once

#include "dialogs/Cp932Field.h"

#include <memory>
#include <wx/dialog.h>

class CMetaStrArray;
class wxButton;

class CKeywordEntryDlg : public wxDialog {
public:
    enum : int { idName = 318, idSecond = 319, idContent = 421 };

    int Index() const { return index_; }
    wxTextCtrl& NameField() const { return name_->Control(); }
    wxTextCtrl& ContentField() const { return content_->Control(); }
    wxButton& OkButton() const { return *ok_; }
    wxButton& SecondButton() const { return *second_; }

protected:
    CKeywordEntryDlg(wxWindow* parent, const char* title, CMetaStrArray& store, int index);
    void Build(const char* okLabel, const char* secondLabel);
    virtual void UpdateButtons() = 0;
    // True when the dialog closes as confirmed.
    virtual bool ApplyOk(const CDString& name, const CDString& content) = 0;
    virtual bool ApplySecond(const CDString& name, const CDString& content) = 0;
    CDString TypedName() const;

    CMetaStrArray& store_;
    int index_;
    std::unique_ptr<Cp932Field> name_;
    std::unique_ptr<Cp932Field> content_;

private:
    void OnButton(bool second);
    // Enter in the content confirms, as in the name: the field wraps, it takes no line breaks.
    void OnContentKey(wxKeyEvent& event);

    wxButton* ok_ = nullptr;
    wxButton* second_ = nullptr;
};

class CNewKeywordDlg : public CKeywordEntryDlg {
public:
    CNewKeywordDlg(wxWindow* parent, CMetaStrArray& store, int index);

private:
    void UpdateButtons() override;
    bool ApplyOk(const CDString& name, const CDString& content) override;
    bool ApplySecond(const CDString& name, const CDString& content) override;
};

class CChangeKeywordDlg : public CKeywordEntryDlg {
public:
    CChangeKeywordDlg(wxWindow* parent, CMetaStrArray& store, int index);

private:
    void UpdateButtons() override;
    bool ApplyOk(const CDString& name, const CDString& content) override;
    bool ApplySecond(const CDString& name, const CDString& content) override;
};
