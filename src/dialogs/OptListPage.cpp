/*
 * Moves the list options between the form's working copy and the page's check boxes, radio pair
 * and number field. Loading passes form_.ListFields() to ShowFields; storing gathers the controls
 * with ReadFields and leaves it to form_.StoreList to accept or turn down the values. The handler
 * of the position box wraps the same two steps around PositionBoxClicked, so that rule works on a
 * plain record and knows no controls.
 */
#include "dialogs/OptListPage.h"

#include "dialogs/DialogLayout.h"
#include "forms/OptionForm.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

COptListPage::COptListPage(wxWindow* parent, OptionForm& form)
    : COptionPage(parent, OptionForm::idListPage, form) {
    DialogLayout layout(*this);
    layout.Group(wxID_ANY, {5, 2, 130, 84}, "表示項目");
    layout.Check(idDir, {12, 14, 118, 10}, "ﾃﾞｨﾚｸﾄﾘ(\x1EN\x1Fﾅ)");
    layout.Check(idFile, {12, 28, 118, 10}, "ﾌｧｲﾙ(\x1EN\x1Fﾅ)");
    layout.Check(idPosition, {12, 42, 118, 10}, "検索位置(\x1EP\x1Fｲ)")->Disable();
    layout.Check(idDispDoc, {12, 56, 118, 10},
                 "検索文書(\x1E"
                 "B\x1Fﾊ)");
    layout.Check(idDragServer, {12, 70, 118, 10},
                 "Drag&&Drop･ｻｰﾊﾞｰ(\x1E"
                 "D\x1Fﾄ)");
    layout.Group(wxID_ANY, {142, 2, 140, 44}, "検索位置");
    // This button opens the radio group and the next one joins it, so choosing one clears the
    // other. The two must stay in this order.
    Radio(layout, idLineNumber, {150, 14, 126, 10}, "行番号表示(\x1EL\x1Fｷ)", true);
    Radio(layout, idBytePosition, {150, 28, 126, 10}, "ﾊﾞｲﾄ位置表示(\x1EP\x1Fﾊ)", false);
    layout.Label({142, 58, 76, 8}, "最大表示行数(\x1EM\x1Fｻ):");
    maxLines_ = layout.Edit(idMaxLines, {220, 56, 40, 12});
    Bind(wxEVT_CHECKBOX, &COptListPage::OnPositionBox, this, idPosition);
    Show();
}

ListPageFields COptListPage::ReadFields() const {
    ListPageFields fields;
    fields.dir = CheckOf(idDir).GetValue();
    fields.file = CheckOf(idFile).GetValue();
    fields.position = CheckOf(idPosition).GetValue();
    // 0 stands for the line number and 1 for the byte position. ShowFields maps it back, taking
    // any value but 0 as the byte position.
    fields.positionKind = RadioOf(idBytePosition).GetValue() ? 1 : 0;
    // ShowFields enables or disables both radio buttons together, so asking one of them is enough.
    fields.radiosEnabled = RadioOf(idLineNumber).IsEnabled();
    fields.dispDoc = CheckOf(idDispDoc).GetValue();
    fields.dragServer = CheckOf(idDragServer).GetValue();
    fields.maxLines = NumberText(*maxLines_);
    return fields;
}

void COptListPage::ShowFields(const ListPageFields& fields) {
    CheckOf(idDir).SetValue(fields.dir);
    CheckOf(idFile).SetValue(fields.file);
    CheckOf(idPosition).SetValue(fields.position);
    RadioOf(fields.positionKind == 0 ? idLineNumber : idBytePosition).SetValue(true);
    RadioOf(idLineNumber).Enable(fields.radiosEnabled);
    RadioOf(idBytePosition).Enable(fields.radiosEnabled);
    CheckOf(idDispDoc).SetValue(fields.dispDoc);
    CheckOf(idDragServer).SetValue(fields.dragServer);
    // ChangeValue sets the text without sending a text event, which SetValue would do.
    maxLines_->ChangeValue(fields.maxLines);
}

void COptListPage::LoadOptions() {
    ShowFields(form_.ListFields());
}

bool COptListPage::StoreOptions() {
    // Refuse runs only after the form has turned the values down; its false result keeps the page
    // up with the row limit selected.
    return form_.StoreList(ReadFields()) || Refuse(*maxLines_);
}

void COptListPage::OnPositionBox(wxCommandEvent&) {
    ListPageFields fields = ReadFields();
    PositionBoxClicked(fields);
    ShowFields(fields);
}
