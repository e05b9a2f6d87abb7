/*
 * Both pages edit one working keyword kept by the form: Load shows it and Store hands it back. In
 * between, a button works on a FieldText: ReadField takes the text and its selection, a function
 * outside the page edits them, and ShowField puts them back with the focus on the field. A failed
 * read ends the action before anything is changed.
 */
#include "dialogs/KeywordPages.h"

#include "core/text/StringTable.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/KeywordListPage.h"
#include "dialogs/WxText.h"
#include "forms/KeywordEntryForm.h"
#include "settings/Options.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr int kPageWidth = 245;
constexpr int kPageHeight = 162;

// The metacharacter buttons of the input helper, by id.
struct MetaButton {
    int id;
    DluRect place;
    const char* label;
};
// The ids also go to InputHelper, which picks the help text and the edit by them, so they must
// agree with it. Two captions occur twice, once in each group, and only the id tells those buttons
// apart. Rows at y 37 fall in the upper group box (25 to 59), those at y 75 in the lower one (63
// to 97).
const MetaButton kMetaButtons[] = {
    {389, {13, 37, 35, 14}, "かつ"},     {390, {49, 37, 35, 14}, "または"},
    {391, {85, 37, 40, 14}, "どちらか"}, {392, {126, 37, 35, 14}, "以外"},
    {393, {162, 37, 35, 14}, "("},       {394, {198, 37, 35, 14}, ")"},
    {387, {13, 75, 34, 14}, "任意文字"}, {388, {48, 75, 42, 14}, "任意文字列"},
    {395, {91, 75, 38, 14}, "ﾌﾟﾚﾌｨｯｸｽ"}, {396, {130, 75, 20, 14}, "["},
    {397, {151, 75, 20, 14}, "]"},       {398, {172, 75, 32, 14}, "または"},
    {399, {205, 75, 28, 14}, "以外"},
};

// Stands until the first metacharacter button replaces it; Load does not bring it back.
const char kFirstHelp[] = "\"キーワード関連\"のメタキャラクタはキーワード文字列同士の関連、"
                          "\"キーワード内部\" のメタキャラクタは各文字列内部で使用します。";

} // namespace

CKeywordFieldPage::CKeywordFieldPage(wxWindow* parent, int templateId, KeywordEntryForm& form)
    : CChildDlg(parent, templateId, kPageWidth, kPageHeight), form_(form) {}

// The derived constructors call this first. Until it has run keyword_ is null, and Load, Store and
// KeywordField() all dereference it.
void CKeywordFieldPage::BuildCommon() {
    DialogLayout layout(*this);
    keyword_ = std::make_unique<Cp932Field>(*layout.Edit(idKeyword, {8, 8, 196, 12}),
                                            KeywordEntryForm::kMaxKeywordBytes);
    layout.Button(1, {128, 143, 50, 14}, "OK", true);
    layout.Button(2, {184, 143, 50, 14}, "ｷｬﾝｾﾙ");
}

void CKeywordFieldPage::Load() {
    ShowField(form_.LoadKeyword());
}

// The text is read into a local, so a field that fails to read leaves the working keyword as it
// was.
bool CKeywordFieldPage::Store() {
    CDString text;
    return keyword_->Read(text) && form_.StoreKeyword(text);
}

// On failure the selection is not filled in, so callers must drop the whole FieldText. Equal from
// and to mean an insertion point with nothing selected.
bool CKeywordFieldPage::ReadField(FieldText& field) const {
    if (!keyword_->Read(field.text))
        return false;
    long from = 0, to = 0;
    KeywordField().GetSelection(&from, &to);
    field.from = static_cast<int>(from);
    field.to = static_cast<int>(to);
    return true;
}

// Focusing a field may select all of it, so the selection is set afterwards; the field
// scrolls to the selection's end itself (ShowPosition would move the caret and drop it).
void CKeywordFieldPage::ShowField(const FieldText& field) {
    // The text goes in first because from and to are positions in it.
    keyword_->Show(field.text);
    KeywordField().SetFocus();
    KeywordField().SetSelection(field.from, field.to);
}

CKeywordPage::CKeywordPage(wxWindow* parent, KeywordEntryForm& form)
    : CKeywordFieldPage(parent, KeywordEntryForm::idKeywordPage, form) {
    BuildCommon();
    DialogLayout layout(*this);
    layout.Button(idInsert, {208, 7, 30, 14}, "↑(\x1EI\x1Fｲ)")
        ->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnInsertReference(); });
    // The list page takes this place: CreateOver gets the same id, and the size equals the 225 by
    // 100 the list page is built with.
    layout.Placeholder(idListPlaceholder, {10, 33, 225, 100});
    listPage_ = new CKeywordListPage(this);
    listPage_->CreateOver(idListPlaceholder);
    listPage_->SetGroupCaption(FromCp932(LoadStringText(IDS_KEYWORD_TAB_FIRST)));
    // Tab then goes from the insert button into the list.
    listPage_->MoveAfterInTabOrder(FindWindow(idInsert));
}

// The base Load fills the keyword field even in single-page mode, so a later Store hands back the
// same keyword and not an empty one. It also gives that field the focus, which is why the focus
// has to move to the list once the field is hidden. The store is attached with the default
// selection of -1, not the line chosen before.
void CKeywordPage::Load() {
    CKeywordFieldPage::Load();
    listPage_->Attach(form_.WorkingStore());
    if (form_.SinglePage()) {
        for (wxWindow* control : {FindWindow(idKeyword), FindWindow(idInsert)}) {
            control->Disable();
            control->Hide();
        }
        listPage_->Lines().SetFocus();
    }
    Show();
}

void CKeywordPage::OnInsertReference() {
    const KeywordList& list = listPage_->List();
    FieldText field;
    // The selection is tested first: -1 must not reach the index into entries below.
    if (list.Selected() < 0 || !ReadField(field))
        return;
    InsertReference(field, list.Store().entries[list.Selected()].name, Options().metaChars);
    ShowField(field);
}

CInputHelperPage::CInputHelperPage(wxWindow* parent, KeywordEntryForm& form)
    : CKeywordFieldPage(parent, KeywordEntryForm::idInputHelperPage, form) {
    BuildCommon();
    DialogLayout layout(*this);
    // The id is the one the keyword page gives its insert button; each page looks it up among its
    // own children.
    insertSwitch_ = layout.Check(idInsert, {208, 9, 32, 10}, "↑(\x1EI\x1Fｲ)");
    insertSwitch_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnInsertSwitch(); });
    BuildButtons();
    layout.Group(wxID_ANY, {8, 102, 229, 37}, "ｲﾝﾌｫﾒｰｼｮﾝ");
    help_ = layout.Label({14, 113, 217, 24}, kFirstHelp);
    help_->Wrap(help_->GetSize().GetWidth());
}

void CInputHelperPage::BuildButtons() {
    DialogLayout layout(*this);
    layout.Group(wxID_ANY, {8, 25, 229, 34}, "ｷｰﾜｰﾄﾞ関連");
    layout.Group(wxID_ANY, {8, 63, 229, 34}, "ｷｰﾜｰﾄﾞ内部");
    for (const MetaButton& button : kMetaButtons)
        layout.Button(button.id, button.place, button.label)
            ->Bind(wxEVT_BUTTON, [this, id = button.id](wxCommandEvent&) { OnMetaButton(id); });
}

// The switch is cleared on every load, so the buttons start out only explaining. SetValue sends no
// event, so OnInsertSwitch does not run.
void CInputHelperPage::Load() {
    insertSwitch_->SetValue(false);
    CKeywordFieldPage::Load();
    Show();
}

void CInputHelperPage::OnMetaButton(int button) {
    FieldText field;
    if (!ReadField(field))
        return;
    // SetLabelText shows an ampersand as itself, where SetLabel would take it for a mnemonic mark.
    // The new text has no line breaks yet, so it is wrapped again. The help changes whether or not
    // the switch is checked.
    help_->SetLabelText(FromCp932(LoadStringText(InputHelper::HelpTextId(button))));
    help_->Wrap(help_->GetSize().GetWidth());
    InputHelper::PressButton(button, insertSwitch_->GetValue(), field, Options().metaChars);
    ShowField(field);
}

// The box has already changed when this runs, and it keeps its new state even if the field cannot
// be read. ShowField then takes the focus from the box back to the keyword.
void CInputHelperPage::OnInsertSwitch() {
    FieldText field;
    if (!ReadField(field))
        return;
    InputHelper::SwitchClicked(field);
    ShowField(field);
}
