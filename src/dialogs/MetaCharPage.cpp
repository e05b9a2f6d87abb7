/*
 * Two row tables drive the layout, and AddGroup files each field under its role number. The screen
 * can thus keep its own order while ShowTexts and Save simply count through the roles. Texts go
 * from the form to the fields on loading and after a preset, and back to the form in Save.
 */
#include "dialogs/MetaCharPage.h"

#include "dialogs/DialogLayout.h"

#include <span>
#include <wx/button.h>
#include <wx/textctrl.h>

namespace {

struct FieldRow {
    int role;
    int second; // the role of a second field on the row, or -1
    const char* label;
};

// Between keywords, then inside a keyword, top to bottom.
const FieldRow kOuterRows[] = {
    {CMetaCharSet::mcAnd, -1, "ＡかつＢ(\036A\037ｱ):"},
    {CMetaCharSet::mcOr, -1, "ＡまたはＢ(\036O\037ﾏ):"},
    {CMetaCharSet::mcXor, -1, "ＡまたはＢ一方のみ(\036A\037ｱ):"},
    {CMetaCharSet::mcNot, -1, "Ａを含まない(\036A\037ｱ):"},
    {CMetaCharSet::mcOpen, CMetaCharSet::mcClose, "関連括弧(\036L\037ﾋ):"},
};
// Together the two tables must name every role below nMetaChars: a role left out would leave a
// null field, which ShowTexts dereferences.
const FieldRow kInnerRows[] = {
    {CMetaCharSet::mcAnyChar, -1, "任意の１文字(\036?\037ﾋ):"},
    {CMetaCharSet::mcAnyString, -1, "任意の０個以上の文字列(\036*\037ﾚ):"},
    {CMetaCharSet::mcPrefix, -1, "ﾌﾟﾚﾌｨｯｸｽ文字(\036P\037ﾌ):"},
    {CMetaCharSet::mcBlockOpen, CMetaCharSet::mcBlockClose, "関連括弧(\036L\037ﾋ):"},
    {CMetaCharSet::mcAlternative, -1, "またはＪ(\036A\037ｱ):"},
    {CMetaCharSet::mcExclusion, -1, "Ｊ以外(\036O\037ﾏ):"},
};

struct GroupPlace {
    int left;
    int labelWidth;
    const char* caption;
};

using Fields = std::array<std::unique_ptr<Cp932Field>, CMetaCharSet::nMetaChars>;

// A group box of rows, each a label and the fields of one or two roles, every field as
// wide as its role's longest text.
void AddGroup(DialogLayout& layout, const GroupPlace& place, std::span<const FieldRow> rows,
              Fields& fields) {
    // Six rows give 20 + 84 = 104, so from y 4 the taller box ends at 108, above the preset
    // buttons at 114.
    int height = 20 + 14 * static_cast<int>(rows.size());
    // The fields start 8 past the label's width, leaving 38 of the 46. Two one-byte fields take 14
    // + 2 + 14 = 30 and fit; two wide ones would take 58 and run out of the box.
    layout.Group(wxID_ANY, {place.left, 4, place.labelWidth + 46, height}, place.caption);
    int y = 16;
    for (const FieldRow& row : rows) {
        layout.Label({place.left + 6, y + 2, place.labelWidth, 8}, row.label);
        int x = place.left + 8 + place.labelWidth;
        for (int role : {row.role, row.second}) {
            if (role < 0)
                continue;
            int width = MetaCharForm::MaxBytes(role) == 1 ? 14 : 28;
            wxTextCtrl* edit = layout.Edit(MetaCharForm::FieldId(role), {x, y, width, 12});
            // The parent window owns the edit control; the array owns only the wrapper around it.
            fields[role] = std::make_unique<Cp932Field>(*edit, MetaCharForm::MaxBytes(role));
            x += width + 2;
        }
        y += 14;
    }
}

} // namespace

CMetaCharPage::CMetaCharPage(wxWindow* parent, CMetaCharSet& working)
    : CChildDlg(parent, MetaCharForm::idPage, 292, 134), form_(working) {
    DialogLayout layout(*this);
    AddGroup(layout, {4, 88, "ｷｰﾜｰﾄﾞ関連"}, kOuterRows, fields_);
    AddGroup(layout, {144, 100, "ｷｰﾜｰﾄﾞ内部"}, kInnerRows, fields_);
    layout.Button(MetaCharForm::idStandard, {4, 114, 66, 14}, "ｽﾀﾝﾀﾞｰﾄﾞ(\036K\037ｷ)!");
    layout.Button(MetaCharForm::idBasicLike, {74, 114, 66, 14}, "ﾍﾞｰｼｯｸ風(\036B\037ﾍ)!");
    // Bound on the page, not on the buttons: button events travel up to the parent, and OnPreset
    // tells the two apart by id.
    Bind(wxEVT_BUTTON, &CMetaCharPage::OnPreset, this, MetaCharForm::idStandard);
    Bind(wxEVT_BUTTON, &CMetaCharPage::OnPreset, this, MetaCharForm::idBasicLike);
    // Must follow both AddGroup calls, since it writes to the field of every role.
    Load();
    Show();
}

void CMetaCharPage::Load() {
    form_.Load();
    ShowTexts();
}

void CMetaCharPage::ShowTexts() {
    for (int role = 0; role < CMetaCharSet::nMetaChars; ++role)
        fields_[role]->Show(form_.Text(role));
}

// Every id other than idStandard applies the second preset.
void CMetaCharPage::OnPreset(wxCommandEvent& event) {
    if (event.GetId() == MetaCharForm::idStandard)
        form_.ApplyStandard();
    else
        form_.ApplyBasicLike();
    ShowTexts();
    Field(CMetaCharSet::mcAnyChar).SetFocus();
}

// The texts are gathered in a local set, so a field that fails to read ends the save before the
// form sees any of them. Store returns 0 for success, otherwise the control id of the field at
// fault, which gets the focus.
bool CMetaCharPage::Save() {
    MetaCharForm::Texts texts;
    for (int role = 0; role < CMetaCharSet::nMetaChars; ++role)
        if (!fields_[role]->Read(texts[role]))
            return false;
    int fault = form_.Store(texts);
    if (fault != 0)
        FindWindow(fault)->SetFocus();
    return fault == 0;
}
