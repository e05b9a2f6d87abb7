/*
 * LoadOptions copies the form's fields into the controls and StoreOptions collects them again,
 * passing them on only when the path and the thread count can be read. The form has the last word,
 * and a refusal is reported on a control of the page.
 */
#include "dialogs/OptConvPage.h"

#include "dialogs/DialogLayout.h"
#include "forms/OptionForm.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

COptConvPage::COptConvPage(wxWindow* parent, OptionForm& form)
    : COptionPage(parent, OptionForm::idConvPage, form) {
    DialogLayout layout(*this);
    layout.Group(wxID_ANY, {5, 2, 282, 48}, "ファイル種類");
    layout.Check(idLha, {12, 14, 90, 10}, "LHA書庫(\x1EL\x1Fｴ)");
    layout.Check(idZip, {110, 14, 90, 10}, "ZIP書庫(\x1EZ\x1Fｼ)");
    layout.Label({12, 32, 66, 8}, "作業ﾃﾞｨﾚｸﾄﾘ(\x1EW\x1Fﾜ)");
    workPath_ = std::make_unique<Cp932Field>(*layout.Edit(idWorkPath, {80, 30, 200, 12}),
                                             kOptionPathMaxBytes);
    layout.Group(wxID_ANY, {5, 54, 282, 28}, "変換方法");
    Radio(layout, idSmallest, {12, 66, 110, 10}, "作業領域を最小(\x1EM\x1Fｻ)", true);
    Radio(layout, idSpeed, {130, 66, 110, 10}, "ｽﾋﾟｰﾄﾞ重視(\x1ES\x1Fｽ)", false);
    layout.Group(wxID_ANY, {5, 86, 282, 30}, "文書の読み方");
    // Split because E is a hex digit and would otherwise join the \x escape before it.
    layout.Label({12, 100, 66, 8}, "文字ｺｰﾄﾞ(\x1E"
                                   "E\x1Fﾓ):");
    encoding_ = layout.DropList(idEncoding, {80, 98, 120, 14});
    layout.Label({206, 100, 46, 8}, "ｽﾚｯﾄﾞ数(\x1ET\x1Fｽ):");
    threads_ = layout.Edit(idThreads, {254, 98, 26, 12});
    threads_->SetToolTip(wxString::FromUTF8("0: プロセッサの数だけ、1: 一つで順に"));
    Show();
}

void COptConvPage::LoadOptions() {
    ConvPageFields fields = form_.LoadConv();
    CheckOf(idLha).SetValue(fields.lha);
    // A disabled box still holds its value, so StoreOptions hands the switch back unchanged.
    CheckOf(idLha).Enable(fields.lhaEnabled);
    CheckOf(idZip).SetValue(fields.zip);
    CheckOf(idZip).Enable(fields.zipEnabled);
    workPath_->Show(fields.workPath);
    // Zero picks the first button and any other value the second, so a stored 2 would come back as
    // 1.
    RadioOf(fields.remain == 0 ? idSmallest : idSpeed).SetValue(true);
    // The page can be loaded more than once, and the choices depend on the working options, so the
    // list is rebuilt. The field holds a position in this list, not an encoding, and can be set
    // only after the list is filled.
    encoding_->Clear();
    for (int choice : EncodingChoices(form_.Working()))
        encoding_->Append(wxString::FromUTF8(EncodingChoiceLabel(choice)));
    encoding_->SetSelection(fields.encoding);
    threads_->ChangeValue(std::to_string(fields.threads));
}

bool COptConvPage::StoreOptions() {
    ConvPageFields fields;
    if (!workPath_->Read(fields.workPath))
        return false;
    fields.lha = CheckOf(idLha).GetValue();
    fields.zip = CheckOf(idZip).GetValue();
    fields.remain = RadioOf(idSpeed).GetValue() ? 1 : 0;
    fields.encoding = encoding_->GetSelection();
    // The text is parsed straight into the fields; a failure is reported on the thread field
    // before the form is asked.
    if (!ReadThreadsField(NumberText(*threads_), fields.threads))
        return Refuse(*threads_);
    // Refuse runs only when StoreConv fails, and then the work path is the control named.
    return form_.StoreConv(fields) || Refuse(WorkPath());
}
