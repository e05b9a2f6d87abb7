/*
 * Shows a set of file conditions in a modal dialog and leaves the decisions about them to form_.
 * Gather copies the controls into a FileCondControls, form_ works on that, and Present writes a
 * result back to the controls. The tables tie the controls to their places, labels and
 * FileCondControls members, and their row order has to agree with the ids counted up from SysFile
 * and DateNone. On OK, form_ either lets the dialog close or names the field that gets the focus.
 */
#include "dialogs/FileCondDlg.h"

#include "dialogs/DialogLayout.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

namespace {

// The class check boxes in id order, with the field each shows.
struct ClassBox {
    DluRect place;
    const char* label;
    // A pointer to member lets Gather and Present handle the boxes in one loop.
    int FileCondControls::*flag;
};
// Row i gets the id SysFile + i, so reordering the rows moves the ids. The labels are split after
// \x1E because a hex escape takes in the hex digits that follow: "\x1ED" would be read as a single
// escape.
const ClassBox kClassBoxes[] = {
    {{14, 14, 80, 10},
     "ｼｽﾃﾑ･ﾌｧｲﾙ(\x1E"
     "Y\x1Fｼ)",
     &FileCondControls::fSysFile},
    {{14, 26, 80, 10},
     "隠しﾌｧｲﾙ(\x1E"
     "H\x1Fﾋ)",
     &FileCondControls::fHideFile},
    {{96, 14, 80, 10},
     "ﾌﾟﾛｸﾞﾗﾑ･ﾌｧｲﾙ(\x1E"
     "P\x1Fﾌ)",
     &FileCondControls::fProgFile},
    {{96, 26, 80, 10},
     "文書ﾌｧｲﾙ(\x1E"
     "D\x1Fﾌ)",
     &FileCondControls::fDocFile},
    {{14, 38, 80, 10},
     "その他(\x1E"
     "T\x1Fﾀ)",
     &FileCondControls::fOtherFile},
};

// The date condition radio buttons, condition 0 to 4.
struct DateCondButton {
    DluRect place;
    const char* label;
};
// The row number is the date condition itself: row 3 has the id DateNone + 3 and is gathered as
// nDateCond 3.
const DateCondButton kDateConds[] = {
    {{14, 65, 52, 10},
     "なし(\x1E"
     "N\x1Fﾅ)"},
    {{68, 65, 52, 10},
     "今日(\x1E"
     "T\x1Fﾎ)"},
    {{122, 65, 52, 10},
     "昨日(\x1E"
     "Y\x1Fｷ)"},
    {{14, 77, 52, 10},
     "今週(\x1E"
     "W\x1Fｼ)"},
    {{68, 77, 52, 10},
     "任意(\x1E"
     "E\x1Fﾆ)"},
};

// The date and time fields in the order of FileCondControls' texts.
struct DateTimeField {
    int id;
    DluRect place;
    CDString FileCondControls::*text;
};
const DateTimeField kFields[] = {
    {FileCondIds::StartDate, {14, 92, 44, 12}, &FileCondControls::strStartDate},
    {FileCondIds::StartTime, {60, 92, 28, 12}, &FileCondControls::strStartTime},
    {FileCondIds::EndDate, {100, 92, 44, 12}, &FileCondControls::strEndDate},
    {FileCondIds::EndTime, {146, 92, 28, 12}, &FileCondControls::strEndTime},
};

} // namespace

CFileCondDlg::CFileCondDlg(wxWindow* parent, FileConditions& conditions, const IClock& clock)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8("ファイル条件")), form_(conditions, clock) {
    Build();
    Bind(wxEVT_RADIOBUTTON, &CFileCondDlg::OnDateCond, this, FileCondIds::DateNone,
         FileCondIds::DateNone + 4);
    // Esc and the close box come here too, as the cancel button.
    Bind(wxEVT_BUTTON, &CFileCondDlg::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CFileCondDlg::OnCancel, this, wxID_CANCEL);
    Present(form_.Open());
    CentreOnParent();
}

void CFileCondDlg::Build() {
    SetClientSize(ConvertDialogToPixels(wxSize(185, 148)));
    DialogLayout layout(*this);
    layout.Group(wxID_ANY, {7, 4, 171, 48}, "ﾌｧｲﾙ種別");
    for (int i = 0; i < 5; ++i)
        classes_[i] =
            layout.Check(FileCondIds::SysFile + i, kClassBoxes[i].place, kClassBoxes[i].label);
    layout.Group(wxID_ANY, {7, 55, 171, 56}, "日付条件");
    for (int i = 0; i < 5; ++i) {
        wxRect px = layout.Pixels(kDateConds[i].place);
        // Only the first button opens a group, so the five exclude one another.
        dateConds_[i] =
            new wxRadioButton(this, FileCondIds::DateNone + i, ResourceLabel(kDateConds[i].label),
                              px.GetPosition(), px.GetSize(), i == 0 ? wxRB_GROUP : 0);
    }
    for (int i = 0; i < 4; ++i) {
        fields_[i] = std::make_unique<Cp932Field>(*layout.Edit(kFields[i].id, kFields[i].place));
        fields_[i]->OnAccepted([this] { OnTyped(); });
    }
    layout.Label({90, 94, 9, 8}, "～");
    layout.Button(1, {73, 124, 50, 14}, "OK", true);
    layout.Button(2, {128, 124, 50, 14}, "ｷｬﾝｾﾙ");
}

bool CFileCondDlg::Gather(FileCondControls& shown) const {
    for (int i = 0; i < 5; ++i)
        shown.*kClassBoxes[i].flag = classes_[i]->GetValue() ? 1 : 0;
    for (int i = 0; i < 5; ++i)
        if (dateConds_[i]->GetValue())
            shown.nDateCond = i;
    // Read has already told the user and set the focus when it fails, so callers simply stop; the
    // controls structure is then only partly filled.
    for (int i = 0; i < 4; ++i)
        if (!fields_[i]->Read(shown.*kFields[i].text))
            return false;
    // Present enables or disables the four fields together, so the first one speaks for them.
    shown.datesEnabled = fields_[0]->Control().IsEnabled();
    return true;
}

// The texts are the dialog's own writing: they are shown without a text event, so they do
// not count as typing.
void CFileCondDlg::Present(const FileCondControls& shown) {
    for (int i = 0; i < 5; ++i)
        classes_[i]->SetValue(shown.*kClassBoxes[i].flag != 0);
    dateConds_[shown.nDateCond]->SetValue(true);
    for (int i = 0; i < 4; ++i) {
        fields_[i]->Show(shown.*kFields[i].text);
        fields_[i]->Control().Enable(shown.datesEnabled);
    }
}

wxTextCtrl* CFileCondDlg::Field(DateField field) const {
    // The enum value less one is the row in kFields: value 3 gives fields_[2], the end date.
    return field == DateField::None ? nullptr : &fields_[static_cast<int>(field) - 1]->Control();
}

void CFileCondDlg::OnDateCond(wxCommandEvent& event) {
    FileCondControls shown;
    if (Gather(shown))
        Present(form_.ChooseDateCond(event.GetId() - FileCondIds::DateNone, shown));
}

void CFileCondDlg::OnTyped() {
    // Typing a date or time selects the range condition. SetValue sends no radio button event, so
    // OnDateCond does not run and the text being typed is not rewritten.
    dateConds_[FileConditions::dcRange]->SetValue(true);
}

void CFileCondDlg::OnOk(wxCommandEvent&) {
    FileCondControls shown;
    if (!Gather(shown))
        return;
    FileCondVerdict verdict = form_.Confirm(shown);
    if (verdict.close) {
        EndDialog(wxID_OK);
        return;
    }
    // For DateField::None this is null, and the focus stays where it is.
    if (wxTextCtrl* field = Field(verdict.focus)) {
        field->SetFocus();
        if (verdict.selectAll)
            field->SelectAll();
        else
            field->SetInsertionPointEnd();
    }
}

void CFileCondDlg::OnCancel(wxCommandEvent&) {
    form_.Cancel();
    EndDialog(wxID_CANCEL);
}
