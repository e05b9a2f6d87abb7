/*
 * The check boxes and the buffer size are copied to and from the form's fields, while the file
 * types live in an embedded string entry page between loading and storing. The form judges the
 * whole set at once in StoreDive.
 */
#include "dialogs/OptDivePage.h"

#include "core/text/StringTable.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/MethodEntryPage.h"
#include "dialogs/WxText.h"
#include "forms/OptionForm.h"

#include <wx/checkbox.h>
#include <wx/textctrl.h>

namespace {

// Marks the place that the file type list takes over.
enum : int { idEntryPlaceholder = 483 };

} // namespace

COptDivePage::COptDivePage(wxWindow* parent, OptionForm& form)
    : COptionPage(parent, OptionForm::idDivePage, form) {
    DialogLayout layout(*this);
    layout.Group(wxID_ANY, {5, 2, 240, 42}, "検索終了ｱｸｼｮﾝ");
    layout.Check(idSound, {12, 14, 200, 10}, "音で知らせる(\x1ES\x1Fｵ)");
    layout.Check(idToTop, {12, 28, 200, 10}, "ｳｨﾝﾄﾞｳをﾄｯﾌﾟにする(\x1EW\x1Fｳ)");
    layout.Placeholder(idEntryPlaceholder, {5, 51, 240, 36});
    layout.Check(idIcon, {10, 92, 110, 10}, "ｱｲｺﾝ状態で検索(\x1EI\x1Fｱ)");
    layout.Label({128, 93, 62, 8}, "検索ﾊﾞｯﾌｧ(\x1ER\x1Fﾘ):");
    readKb_ = layout.Edit(idReadKb, {190, 91, 28, 12});
    layout.Label({222, 93, 30, 8}, "Kbytes");
    layout.Check(idMetaHelp, {10, 106, 240, 10}, "正規表現:ｷｰﾜｰﾄﾞﾀﾞｲｱﾛｸﾞの連動(\x1EK\x1Fｷ)");
    // The label is split so that the E does not become part of the hex escape.
    layout.Check(idNoErrDsp, {10, 120, 240, 10},
                 "検索中ｴﾗｰを表示しない(\x1E"
                 "E\x1Fｴ)");
    // Needs the placeholder with this id to exist already.
    fileTypes_ = std::make_unique<CStringEntryPage>(
        *this, idEntryPlaceholder, FromCp932(LoadStringText(IDS_FILE_ENTRY_GROUP)));
    // The entry page is created last; this puts it after the box above it in the tab order,
    // matching the screen.
    fileTypes_->Page().MoveAfterInTabOrder(&CheckOf(idToTop));
    Show();
}

void COptDivePage::LoadOptions() {
    DivePageFields fields = form_.DiveFields();
    fileTypes_->Load(fields.fileTypes);
    CheckOf(idSound).SetValue(fields.sound);
    CheckOf(idToTop).SetValue(fields.toTopWin);
    CheckOf(idIcon).SetValue(fields.icon);
    CheckOf(idMetaHelp).SetValue(fields.metaHelp);
    CheckOf(idNoErrDsp).SetValue(fields.noErrDsp);
    // The size stays text in both directions, so a malformed number is for the form to reject.
    // ChangeValue sends no text event.
    readKb_->ChangeValue(fields.readKb);
}

bool COptDivePage::StoreOptions() {
    DivePageFields fields;
    fields.sound = CheckOf(idSound).GetValue();
    fields.toTopWin = CheckOf(idToTop).GetValue();
    fields.icon = CheckOf(idIcon).GetValue();
    fields.metaHelp = CheckOf(idMetaHelp).GetValue();
    fields.noErrDsp = CheckOf(idNoErrDsp).GetValue();
    fields.readKb = NumberText(*readKb_);
    fields.fileTypes = fileTypes_->Names();
    // Refuse is called only if the form turns the set down, and it names the buffer size field
    // whichever field was the cause.
    return form_.StoreDive(fields) || Refuse(*readKb_);
}
