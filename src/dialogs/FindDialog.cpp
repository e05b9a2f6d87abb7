/*
 * Lays out the find dialog and keeps its controls in step with context_.findSpec. ReadFields
 * copies the controls into the spec and ShowFields writes the spec back, so handlers that refill a
 * list or run another dialog over the keyword read first and show afterwards. The item vectors
 * hold the CP932 texts in list order, which lets an index stand for a stored text. Confirm makes
 * the last read and has the spec prepared before the dialog closes with OK.
 */
#include "dialogs/FindDialog.h"

#include "dialogs/FieldText.h"
#include "dialogs/WxText.h"
#include "platform/Ports.h"
#include "search/FindSpec.h"
#include "settings/Options.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

// Labels as the resource writes them: a mnemonic is 0x1E, its letter, 0x1F.
const char kTitle[] = "ダイビング";
const char kKeywordLabel[] = "キーワード(\x1EK\x1Fｷ):";
const char kDropLabel[] = "▼";
const char kMethodLabel[] = "検索手法(\x1EZ\x1Fｳ)...";
// The literal is split because a hex escape takes as many hex digits as follow: "\x1EF" would be
// one escape, not 0x1E and the letter F. Labels with A or D are split likewise, while K, Z, J, S
// and P are no hex digits.
const char kFileTypeLabel[] = "ファイル種類(\x1E"
                              "F\x1Fﾌ):";
const char kArchiveLabel[] = "圧縮ﾌｧｲﾙ内検索(\x1E"
                             "A\x1Fｱ)";
const char kConditionsLabel[] = "ﾌｧｲﾙ条件(\x1EJ\x1Fｼ)...";
const char kAreaLabel[] = "エリア(\x1E"
                          "A\x1Fﾊ):";
const char kSubDirLabel[] = "ｻﾌﾞﾃﾞｨﾚｸﾄﾘ(\x1ES\x1Fｻ)";
const char kAreaButtonLabel[] = "ｴﾘｱ設定(\x1EP\x1Fﾌ)...";
const char kDiveLabel[] = "ﾀﾞｲﾌﾞ(\x1E"
                          "D\x1Fﾀ)...";
const char kCancelLabel[] = "ｷｬﾝｾﾙ";
const char kMetaCharsLabel[] = "正規表現(\x1ES\x1Fﾓ)";

wxString Label(const char* utf8) {
    return MnemonicLabel(wxString::FromUTF8(utf8));
}

wxCheckBox* NewCheckBox(wxWindow* parent, int id, const char* label) {
    // Three states, so that a stored 2 shows as it is; the user toggles between two.
    return new wxCheckBox(parent, id, Label(label), wxDefaultPosition, wxDefaultSize, wxCHK_3STATE);
}

// The "▼" beside a list: as narrow as its mark.
wxButton* DropButton(wxWindow* parent, int id) {
    return new wxButton(parent, id, wxString::FromUTF8(kDropLabel), wxDefaultPosition,
                        wxDefaultSize, wxBU_EXACTFIT);
}

void SetCheck(wxCheckBox& box, int value) {
    static const wxCheckBoxState kStates[] = {wxCHK_UNCHECKED, wxCHK_CHECKED, wxCHK_UNDETERMINED};
    // CheckState has to give 0, 1 or 2, the index into the three states.
    box.Set3StateValue(kStates[FindForm::CheckState(value)]);
}

// The reverse of SetCheck: unchecked is 0, checked 1, undetermined 2.
int CheckOf(const wxCheckBox& box) {
    switch (box.Get3StateValue()) {
    case wxCHK_CHECKED:
        return 1;
    case wxCHK_UNDETERMINED:
        return 2;
    default:
        return 0;
    }
}

void SetItems(wxItemContainer& list, const FindForm::Items& items) {
    list.Clear();
    for (const CDString& item : items)
        list.Append(FromCp932(item.c_str()));
}

} // namespace

CFindDlg::CFindDlg(wxWindow* parent, const FindDialogContext& context, FindDialogLinks links)
    : wxDialog(parent, FindForm::idPage, wxString::FromUTF8(kTitle)), context_(context),
      links_(std::move(links)) {
    // The controls come first, since the steps after this use their pointers.
    CreateControls();
    BindEvents();
    // The lists are still empty, so the keyword and file type go in as plain text, which Fill then
    // preserves. The method and the area get their selection from FillMethods and FillAreas.
    ShowFields();
    FillMethods();
    Fill(*keyword_, keywordItems_, FindForm::HistoryItems(context_.findSpec.keywordHistory));
    Fill(*fileType_, fileTypeItems_, FindForm::HistoryItems(context_.findSpec.fileTypeHistory));
    FillAreas();
    archive_->Enable(context_.archivesUsable);
    Centre();
    keyword_->SetFocus();
}

void CFindDlg::CreateControls() {
    auto* rows = new wxBoxSizer(wxVERTICAL);
    rows->Add(KeywordRow(), 0, wxEXPAND | wxALL, 6);
    rows->Add(FileTypeRow(), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    rows->Add(AreaRow(), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    rows->Add(Buttons(), 0, wxALIGN_RIGHT | wxALL, 6);
    SetSizerAndFit(rows);
}

wxSizer* CFindDlg::KeywordRow() {
    auto* grid = new wxFlexGridSizer(3, 4, 4);
    grid->AddGrowableCol(1);
    keyword_ = new wxComboBox(this, FindForm::idKeyword, wxEmptyString, wxDefaultPosition,
                              wxSize(320, -1));
    method_ = new wxChoice(this, FindForm::idMethod);
    methodButton_ = new wxButton(this, FindForm::idMethodButton, Label(kMethodLabel));
    // PressMethods calls this link without testing it, and calling an empty std::function throws,
    // so the button is disabled when there is none.
    methodButton_->Enable(bool(links_.methods));
    metaChars_ = NewCheckBox(this, FindForm::idMetaChars, kMetaCharsLabel);
    grid->Add(new wxStaticText(this, wxID_ANY, Label(kKeywordLabel)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(keyword_, 1, wxEXPAND);
    grid->Add(DropButton(this, FindForm::idKeywordDrop));
    // Fills the label column of the second row, so that the methods stand below the keyword.
    grid->AddSpacer(0);
    auto* methodRow = new wxBoxSizer(wxHORIZONTAL);
    methodRow->Add(method_, 1, wxEXPAND | wxRIGHT, 4);
    methodRow->Add(metaChars_, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(methodRow, 1, wxEXPAND);
    grid->Add(methodButton_);
    return grid;
}

wxSizer* CFindDlg::FileTypeRow() {
    auto* grid = new wxFlexGridSizer(3, 4, 4);
    grid->AddGrowableCol(1);
    fileType_ = new wxComboBox(this, FindForm::idFileType, wxEmptyString, wxDefaultPosition,
                               wxSize(320, -1));
    archive_ = NewCheckBox(this, FindForm::idArchive, kArchiveLabel);
    conditionsButton_ = new wxButton(this, FindForm::idConditions, Label(kConditionsLabel));
    // The button's handler calls the link untested, so an empty link must leave it disabled.
    conditionsButton_->Enable(bool(links_.conditions));
    grid->Add(new wxStaticText(this, wxID_ANY, Label(kFileTypeLabel)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(fileType_, 1, wxEXPAND);
    grid->Add(DropButton(this, FindForm::idFileTypeDrop));
    grid->AddSpacer(0);
    grid->Add(archive_, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(conditionsButton_);
    return grid;
}

wxSizer* CFindDlg::AreaRow() {
    auto* grid = new wxFlexGridSizer(3, 4, 4);
    grid->AddGrowableCol(1);
    area_ = new wxComboBox(this, FindForm::idArea, wxEmptyString, wxDefaultPosition,
                           wxSize(320, -1), 0, nullptr, wxCB_READONLY);
    subDir_ = NewCheckBox(this, FindForm::idSubDir, kSubDirLabel);
    areaButton_ = new wxButton(this, FindForm::idAreaButton, Label(kAreaButtonLabel));
    // PressArea relies on this in the same way for the folder link.
    areaButton_->Enable(bool(links_.folder));
    grid->Add(new wxStaticText(this, wxID_ANY, Label(kAreaLabel)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(area_, 1, wxEXPAND);
    // This spacer takes the third column, where the other rows have a drop button; the next takes
    // the label column of the second row.
    grid->AddSpacer(0);
    grid->AddSpacer(0);
    grid->Add(subDir_, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(areaButton_);
    return grid;
}

wxSizer* CFindDlg::Buttons() {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* dive = new wxButton(this, wxID_OK, Label(kDiveLabel));
    dive->SetDefault();
    row->Add(dive, 0, wxRIGHT, 6);
    row->Add(new wxButton(this, wxID_CANCEL, wxString::FromUTF8(kCancelLabel)));
    return row;
}

void CFindDlg::BindEvents() {
    keyword_->Bind(wxEVT_COMBOBOX_DROPDOWN, [this](wxCommandEvent&) {
        keywordDropped_ = true;
        // Runs before the suppressor is cleared: after PressKeywordDrop the flag must still be set
        // here, or the reference items would be replaced by the history.
        OpenKeywordList();
        refillSuppressed_ = false;
    });
    keyword_->Bind(wxEVT_COMBOBOX_CLOSEUP, [this](wxCommandEvent&) {
        keywordDropped_ = false;
        // Also cleared on closing, so that a suppressor left from a button press does not block
        // the next refill.
        refillSuppressed_ = false;
    });
    fileType_->Bind(wxEVT_COMBOBOX_DROPDOWN, [this](wxCommandEvent&) {
        fileTypeDropped_ = true;
        OpenFileTypeList();
        refillSuppressed_ = false;
    });
    fileType_->Bind(wxEVT_COMBOBOX_CLOSEUP, [this](wxCommandEvent&) {
        fileTypeDropped_ = false;
        refillSuppressed_ = false;
    });
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { PressKeywordDrop(); }, FindForm::idKeywordDrop);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { PressFileTypeDrop(); }, FindForm::idFileTypeDrop);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { PressMethods(); }, FindForm::idMethodButton);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { links_.conditions(); }, FindForm::idConditions);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { PressArea(); }, FindForm::idAreaButton);
    Bind(
        wxEVT_CHECKBOX, [this](wxCommandEvent&) { ToggleMetaChars(); }, FindForm::idMetaChars);
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&) {
            // The event is not skipped, so wx's own OK handling does not run and a refused Confirm
            // leaves the dialog open.
            if (Confirm())
                EndModal(wxID_OK);
        },
        wxID_OK);
}

void CFindDlg::ShowFields() {
    const FindSpec& findSpec = context_.findSpec;
    // With private forms the CP932 keyword holds 〓 in place of characters, so the typed UTF-8 text
    // is shown instead.
    if (findSpec.PrivateForms().Empty())
        WriteList(*keyword_, keywordItems_, findSpec.strKeyword);
    else
        keyword_->ChangeValue(wxString::FromUTF8(findSpec.strUnicodeKeyword));
    WriteList(*fileType_, fileTypeItems_, findSpec.strFileType);
    // Without a match the present selection stays.
    int area = FindForm::FirstItemBeginningWith(areaItems_, findSpec.strArea);
    if (area >= 0)
        area_->SetSelection(area);
    SetCheck(*subDir_, findSpec.fSubDir);
    SetCheck(*archive_, findSpec.fArc);
    SetCheck(*metaChars_, findSpec.fMetaChars);
    // With three methods, index 2 is selected, -1 clears the selection, and 3 leaves it as it was.
    if (findSpec.nMethodIndex < static_cast<int>(method_->GetCount()))
        method_->SetSelection(findSpec.nMethodIndex >= 0 ? findSpec.nMethodIndex : wxNOT_FOUND);
}

// The text shows as the first item that begins with it; the list's items are those shown.
void CFindDlg::WriteList(wxComboBox& list, const FindForm::Items& items, const CDString& text) {
    int item = FindForm::FirstItemBeginningWith(items, text);
    if (item >= 0)
        list.SetSelection(item);
    else
        list.ChangeValue(FromCp932(text.c_str()));
}

// A keyword with characters CP932 lacks is kept as typed beside its CP932 text, which has 〓
// for them: such a keyword finds them in documents of other encodings.
bool CFindDlg::ReadKeyword(std::string& keyword, std::string& unicode) {
    wxString value = keyword_->GetValue();
    // The first call also fails for a keyword with too many characters outside CP932.
    // ReadFieldCp932 is then there to tell the user and focus the field.
    return TypedKeywordToCp932(std::string(value.utf8_str()), keyword, unicode) ||
           ReadFieldCp932(*keyword_, value, keyword);
}

// Reads into local strings and writes to the spec after the last check, so a refused field leaves
// the spec as it was. Fields are tested in order and the first refusal ends the read, which limits
// the user to one message.
bool CFindDlg::ReadFields() {
    FindSpec& findSpec = context_.findSpec;
    std::string keyword;
    std::string unicodeKeyword;
    std::string fileType;
    if (!ReadKeyword(keyword, unicodeKeyword) ||
        !ReadFieldCp932(*fileType_, fileType_->GetValue(), fileType))
        return false;
    if (!FindForm::KeywordFits(CDString(keyword.c_str()))) {
        MessageBoxPort().Show(FindForm::TooLongMessage(FindForm::kMaxKeywordBytes).c_str(),
                              BoxType::IconExclamation);
        keyword_->SetFocus();
        return false;
    }
    findSpec.strKeyword = keyword.c_str();
    // Empty for a keyword that CP932 can hold, which also clears the typed text of an earlier
    // keyword.
    findSpec.strUnicodeKeyword = unicodeKeyword;
    findSpec.strFileType = fileType.c_str();
    int area = area_->GetSelection();
    // Without a selection the index is -1 and the spec keeps its area.
    if (area >= 0 && area < static_cast<int>(areaItems_.size()))
        findSpec.strArea = areaItems_[area];
    findSpec.fSubDir = CheckOf(*subDir_);
    findSpec.fArc = CheckOf(*archive_);
    findSpec.fMetaChars = CheckOf(*metaChars_);
    findSpec.nMethodIndex = method_->GetSelection();
    return true;
}

// Emptying a GTK combo box empties its text too; the text stays what it was.
void CFindDlg::Fill(wxComboBox& list, FindForm::Items& shown, FindForm::Items items) {
    wxString text = list.GetValue();
    // The vector and the list are replaced together; WriteList takes an index found in one and
    // selects it in the other.
    shown = std::move(items);
    SetItems(list, shown);
    list.ChangeValue(text);
}

void CFindDlg::FillMethods() {
    CSearchMethodList& methods = context_.findSpec.methods;
    SetItems(*method_, methods.names);
    // A stored index outside the present names, as can be the case with an empty list, shows as no
    // selection.
    bool valid = methods.nCurSel >= 0 && methods.nCurSel < static_cast<int>(methods.names.size());
    method_->SetSelection(valid ? methods.nCurSel : wxNOT_FOUND);
}

void CFindDlg::FillAreas() {
    areaItems_ = FindForm::HistoryItems(context_.findSpec.areaHistory);
    SetItems(*area_, areaItems_);
    if (!areaItems_.empty())
        area_->SetSelection(0);
}

// Refreshes the history items as the list opens. It does nothing when PressKeywordDrop has just
// put in reference items, or when a field is refused, in which case the old items stay.
void CFindDlg::OpenKeywordList() {
    if (refillSuppressed_ || !ReadFields())
        return;
    Fill(*keyword_, keywordItems_, FindForm::HistoryItems(context_.findSpec.keywordHistory));
    // Fill keeps the text but not a selection; this selects the matching item again.
    WriteList(*keyword_, keywordItems_, context_.findSpec.strKeyword);
}

void CFindDlg::OpenFileTypeList() {
    if (refillSuppressed_ || !ReadFields())
        return;
    Fill(*fileType_, fileTypeItems_, FindForm::HistoryItems(context_.findSpec.fileTypeHistory));
    WriteList(*fileType_, fileTypeItems_, context_.findSpec.strFileType);
}

void CFindDlg::PressKeywordDrop() {
    // The button works as a toggle: a press while the list is open just closes it.
    if (keywordDropped_) {
        keyword_->Dismiss();
        return;
    }
    // ShowFields below rewrites the controls from the spec, so anything typed has to be in the
    // spec first.
    if (!ReadFields())
        return;
    Fill(*keyword_, keywordItems_, FindForm::ReferenceItems(context_.keywords, context_.metaChars));
    // Set after ReadFields, which would overwrite it with the state of the check box, and before
    // ShowFields, which ticks the box.
    context_.findSpec.fMetaChars = 1;
    ShowFields();
    keyword_->SetFocus();
    DropDown(*keyword_);
}

void CFindDlg::PressFileTypeDrop() {
    if (fileTypeDropped_) {
        fileType_->Dismiss();
        return;
    }
    if (!ReadFields())
        return;
    // Offers the file types from the options instead of the history. Unlike the keyword button,
    // this one changes no check box.
    Fill(*fileType_, fileTypeItems_, context_.options.FindFileEnt);
    ShowFields();
    fileType_->SetFocus();
    DropDown(*fileType_);
}

// GTK reports the drop-down after Popup has returned: the suppressor lasts until that report
// (or the close-up) has come, so the items just put in are the ones shown.
void CFindDlg::DropDown(wxComboBox& list) {
    // Set before Popup, so that a report arriving during the call is suppressed as well.
    refillSuppressed_ = true;
    list.Popup();
}

void CFindDlg::PressMethods() {
    if (!ReadFields())
        return;
    CSearchMethodList& methods = context_.findSpec.methods;
    // The method list carries the selection both ways: the shown index goes in before the link
    // runs, and whatever the list holds afterwards is shown and copied back to the spec.
    methods.nCurSel = context_.findSpec.nMethodIndex;
    links_.methods();
    FillMethods();
    context_.findSpec.nMethodIndex = methods.nCurSel;
}

// Takes over the area alone, without ReadFields, so a keyword or file type that would be refused
// does not stop the user from choosing a folder.
void CFindDlg::PressArea() {
    FindSpec& findSpec = context_.findSpec;
    int selected = area_->GetSelection();
    if (selected >= 0 && selected < static_cast<int>(areaItems_.size()))
        findSpec.strArea = areaItems_[selected];
    CDString chosen;
    // When the link returns false the list stays unchanged, and the spec keeps the area selected
    // above.
    if (!links_.folder(findSpec.strArea, chosen))
        return;
    findSpec.strArea = chosen;
    // The vector changes first and the list is rebuilt from it, so that a later selection index
    // still finds its text. Selecting item 0 counts on the chosen area having been put in front.
    FindForm::InsertChosenArea(areaItems_, chosen);
    SetItems(*area_, areaItems_);
    area_->SetSelection(0);
}

void CFindDlg::ToggleMetaChars() {
    // Brings the new state of the check box into the spec, where the next test looks at it.
    if (!ReadFields())
        return;
    FindSpec& findSpec = context_.findSpec;
    // Goes on when the box has been turned on, the help option is set and there is a link; this
    // link is tested here because no button stands for it.
    if (!findSpec.fMetaChars || !context_.options.fMetaHelp || !links_.keywordEntry)
        return;
    links_.keywordEntry(findSpec.strKeyword);
    // The link is given the spec's keyword itself, so the field is written again from it and
    // selected for further typing.
    keyword_->ChangeValue(FromCp932(findSpec.strKeyword.c_str()));
    keyword_->SelectAll();
    keyword_->SetFocus();
}

bool CFindDlg::Confirm() {
    if (!ReadFields())
        return false;
    FindSpec& findSpec = context_.findSpec;
    // Passes the chosen method to the method list before PrepareSpec runs.
    findSpec.methods.nCurSel = findSpec.nMethodIndex;
    if (!findSpec.PrepareSpec()) {
        keyword_->SetFocus();
        return false;
    }
    // Comes after PrepareSpec has succeeded, so a refused search does not enter the histories.
    findSpec.AddHistory();
    return true;
}
