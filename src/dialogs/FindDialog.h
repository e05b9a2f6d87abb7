// The find dialog: where the user sets up a dive. Its fields are those of the run's FindSpec;
// the dialog shows them in its controls, takes them back on confirmation and prepares the
// search. The dialogs it reaches (search methods, file conditions, folder, keyword entry) are
// handed in by the program, so the dialog works with whichever of them exist.
#pragma once

#include "core/text/CDString.h"
#include "forms/FindForm.h"

#include <functional>
#include <wx/dialog.h>

class CMetaCharSet;
class CMetaStrArray;
class COptions;
class FindSpec;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxComboBox;

// The dialogs behind the find dialog's buttons; a missing one leaves its button disabled.
struct FindDialogLinks {
    std::function<void()> methods;    // the search method dialog on the FindSpec's methods
    std::function<void()> conditions; // the file conditions dialog on the FindSpec's conditions
    // The folder dialog starting at `start`; true with `chosen` set when it was confirmed.
    std::function<bool(const CDString& start, CDString& chosen)> folder;
    // The keyword entry dialog on `keyword`, which it changes only when confirmed.
    std::function<void(CDString& keyword)> keywordEntry;
};

// What the find dialog reads besides its FindSpec.
struct FindDialogContext {
    FindSpec& findSpec;
    const COptions& options;       // fMetaHelp and the file-type entries
    const CMetaStrArray& keywords; // the registered keywords the "▼" lists
    const CMetaCharSet& metaChars; // their block characters
    bool archivesUsable = false;   // an archive type can be searched
};

class CFindDlg : public wxDialog {
public:
    CFindDlg(wxWindow* parent, const FindDialogContext& context, FindDialogLinks links);

    // The dialog's steps, as its controls run them (public for the tests).
    void OpenKeywordList();
    void OpenFileTypeList();
    void PressKeywordDrop();
    void PressFileTypeDrop();
    void PressMethods();
    void PressArea();
    void ToggleMetaChars();
    // Confirmation: false when the dialog stays open (a field was refused or the keyword
    // does not compile).
    bool Confirm();

    wxComboBox& KeywordField() const { return *keyword_; }
    wxComboBox& FileTypeField() const { return *fileType_; }
    wxComboBox& AreaList() const { return *area_; }
    wxChoice& MethodList() const { return *method_; }
    wxCheckBox& SubDirBox() const { return *subDir_; }
    wxCheckBox& MetaCharsBox() const { return *metaChars_; }
    bool KeywordListOpen() const { return keywordDropped_; }

private:
    void CreateControls();
    wxSizer* KeywordRow();
    wxSizer* FileTypeRow();
    wxSizer* AreaRow();
    wxSizer* Buttons();
    void BindEvents();

    void ShowFields();
    // The controls into the fields; false when a field was refused (its message is shown).
    bool ReadFields();
    bool ReadKeyword(std::string& keyword, std::string& unicode);
    void WriteList(wxComboBox& list, const FindForm::Items& items, const CDString& text);
    // The list's items become `items` (kept as CP932 in `shown`).
    void Fill(wxComboBox& list, FindForm::Items& shown, FindForm::Items items);
    void FillMethods();
    void FillAreas();
    // Drops `list` down without refilling it from its history.
    void DropDown(wxComboBox& list);

    FindDialogContext context_;
    FindDialogLinks links_;
    FindForm::Items keywordItems_;
    FindForm::Items fileTypeItems_;
    FindForm::Items areaItems_;
    bool refillSuppressed_ = false;
    bool keywordDropped_ = false;
    bool fileTypeDropped_ = false;

    wxComboBox* keyword_ = nullptr;
    wxComboBox* fileType_ = nullptr;
    wxComboBox* area_ = nullptr;
    wxChoice* method_ = nullptr;
    wxCheckBox* archive_ = nullptr;
    wxCheckBox* subDir_ = nullptr;
    wxCheckBox* metaChars_ = nullptr;
    wxButton* methodButton_ = nullptr;
    wxButton* conditionsButton_ = nullptr;
    wxButton* areaButton_ = nullptr;
};
