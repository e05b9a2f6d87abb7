// The two pages of the keyword entry dialog. Both show the working keyword in field 442 and
// store it back when they are left or the dialog is confirmed.
// - 218 "ｷｰﾜｰﾄﾞ登録編集": the keyword list and "↑", which puts a reference to the selected
//   registered keyword into the keyword. In single-page mode the keyword and "↑" are hidden.
// - 219 "入力ﾍﾙﾊﾟｰ": buttons that explain each metacharacter and, with the insert switch
//   checked, put it into the keyword.
#pragma once

#include "dialogs/ChildDlg.h"
#include "dialogs/Cp932Field.h"
#include "forms/FieldText.h"

#include <memory>

class CKeywordListPage;
class KeywordEntryForm;
class wxCheckBox;
class wxStaticText;

class CKeywordFieldPage : public CChildDlg {
public:
    enum : int { idKeyword = 442, idInsert = 415 };

    wxTextCtrl& KeywordField() const { return keyword_->Control(); }
    // The working keyword into the field, all of it selected.
    virtual void Load();
    // The field into the working keyword; false when the page must stay (the user told).
    bool Store();

protected:
    CKeywordFieldPage(wxWindow* parent, int templateId, KeywordEntryForm& form);
    void BuildCommon();
    // The field with its selection, and back (the focus goes to the field).
    bool ReadField(FieldText& field) const;
    void ShowField(const FieldText& field);

    KeywordEntryForm& form_;
    std::unique_ptr<Cp932Field> keyword_;
};

class CKeywordPage : public CKeywordFieldPage {
public:
    enum : int { idListPlaceholder = 483 };

    CKeywordPage(wxWindow* parent, KeywordEntryForm& form);
    void Load() override;
    CKeywordListPage& ListPage() const { return *listPage_; }

private:
    void OnInsertReference();

    CKeywordListPage* listPage_ = nullptr;
};

class CInputHelperPage : public CKeywordFieldPage {
public:
    enum : int { idHelp = 402 };

    CInputHelperPage(wxWindow* parent, KeywordEntryForm& form);
    void Load() override;
    wxCheckBox& InsertSwitch() const { return *insertSwitch_; }
    wxStaticText& Help() const { return *help_; }

private:
    void BuildButtons();
    void OnMetaButton(int button);
    void OnInsertSwitch();

    wxCheckBox* insertSwitch_ = nullptr;
    wxStaticText* help_ = nullptr;
};
