#include "dialogs/FileCondDlg.h"

#include "core/text/StringTable.h"
#include "dialogs/WxText.h"
#include "platform/Ports.h"
#include "search/Messages.h"

#include <string>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

wxString Label(const char* utf8) {
    return MnemonicLabel(wxString::FromUTF8(utf8));
}

// The class check boxes in id order, with the field each shows.
struct ClassBox {
    const char* label;
    int FileCondControls::*flag;
};
const ClassBox kClassBoxes[] = {
    {"ｼｽﾃﾑ･ﾌｧｲﾙ(\x1E"
     "Y\x1Fｼ)",
     &FileCondControls::fSysFile},
    {"隠しﾌｧｲﾙ(\x1E"
     "H\x1Fﾋ)",
     &FileCondControls::fHideFile},
    {"ﾌﾟﾛｸﾞﾗﾑ･ﾌｧｲﾙ(\x1E"
     "P\x1Fﾌ)",
     &FileCondControls::fProgFile},
    {"文書ﾌｧｲﾙ(\x1E"
     "D\x1Fﾌ)",
     &FileCondControls::fDocFile},
    {"その他(\x1E"
     "T\x1Fﾀ)",
     &FileCondControls::fOtherFile},
};

// The date condition radio buttons, condition 0 to 4.
const char* const kDateCondLabels[] = {
    "なし(\x1E"
    "N\x1Fﾅ)",
    "今日(\x1E"
    "T\x1Fﾎ)",
    "昨日(\x1E"
    "Y\x1Fｷ)",
    "今週(\x1E"
    "W\x1Fｼ)",
    "任意(\x1E"
    "E\x1Fﾆ)",
};

// The date and time fields in the order of FileCondControls' texts.
const int kFieldIds[] = {FileCondIds::StartDate, FileCondIds::StartTime, FileCondIds::EndDate,
                         FileCondIds::EndTime};
CDString FileCondControls::*const kFieldTexts[] = {
    &FileCondControls::strStartDate, &FileCondControls::strStartTime, &FileCondControls::strEndDate,
    &FileCondControls::strEndTime};

} // namespace

CFileCondDlg::CFileCondDlg(wxWindow* parent, FileConditions& conditions, const IClock& clock)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8("ファイル条件")), form_(conditions, clock) {
    auto* whole = new wxBoxSizer(wxVERTICAL);
    whole->Add(MakeClassGroup(), 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    whole->Add(MakeDateGroup(), 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetDefault();
    buttons->Add(ok, 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, wxID_CANCEL, Label("ｷｬﾝｾﾙ")));
    whole->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 10);
    SetSizerAndFit(whole);

    Bind(wxEVT_RADIOBUTTON, &CFileCondDlg::OnDateCond, this, FileCondIds::DateNone,
         FileCondIds::DateNone + 4);
    for (int id : kFieldIds)
        Bind(wxEVT_TEXT, &CFileCondDlg::OnTyped, this, id);
    // Esc and the close box come here too, as the cancel button.
    Bind(wxEVT_BUTTON, &CFileCondDlg::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CFileCondDlg::OnCancel, this, wxID_CANCEL);

    Present(form_.Open());
    CentreOnParent();
}

wxSizer* CFileCondDlg::MakeClassGroup() {
    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, wxString::FromUTF8("ﾌｧｲﾙ種別"));
    auto* grid = new wxGridSizer(3, 4, 12);
    for (int i = 0; i < 5; ++i) {
        classes_[i] = new wxCheckBox(group->GetStaticBox(), FileCondIds::SysFile + i,
                                     Label(kClassBoxes[i].label));
        grid->Add(classes_[i]);
    }
    group->Add(grid, 0, wxALL, 6);
    return group;
}

wxSizer* CFileCondDlg::MakeDateGroup() {
    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, wxString::FromUTF8("日付条件"));
    wxWindow* box = group->GetStaticBox();
    auto* radios = new wxBoxSizer(wxHORIZONTAL);
    for (int i = 0; i < 5; ++i) {
        dateConds_[i] =
            new wxRadioButton(box, FileCondIds::DateNone + i, Label(kDateCondLabels[i]),
                              wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        radios->Add(dateConds_[i], 0, wxRIGHT, 8);
    }
    group->Add(radios, 0, wxALL, 6);

    auto* range = new wxBoxSizer(wxHORIZONTAL);
    const int widths[] = {90, 60, 90, 60};
    for (int i = 0; i < 4; ++i) {
        fields_[i] = new wxTextCtrl(box, kFieldIds[i], wxEmptyString, wxDefaultPosition,
                                    wxSize(widths[i], -1));
        range->Add(fields_[i], 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
        if (i == 1)
            range->Add(new wxStaticText(box, wxID_ANY, wxString::FromUTF8("～")), 0,
                       wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 4);
    }
    group->Add(range, 0, wxALL, 6);
    return group;
}

bool CFileCondDlg::Gather(FileCondControls& shown) {
    for (int i = 0; i < 5; ++i)
        shown.*kClassBoxes[i].flag = classes_[i]->GetValue() ? 1 : 0;
    for (int i = 0; i < 5; ++i)
        if (dateConds_[i]->GetValue())
            shown.nDateCond = i;
    for (int i = 0; i < 4; ++i) {
        std::string text;
        if (!ToCp932(fields_[i]->GetValue(), text)) {
            BoxMessage(IDS_NO_CP932_FORM, BoxType::Ok | BoxType::IconInformation);
            fields_[i]->SetFocus();
            return false;
        }
        shown.*kFieldTexts[i] = text.c_str();
    }
    shown.datesEnabled = fields_[0]->IsEnabled();
    return true;
}

// The texts are the dialog's own writing: ChangeValue sends no text event, so they do not
// count as typing.
void CFileCondDlg::Present(const FileCondControls& shown) {
    for (int i = 0; i < 5; ++i)
        classes_[i]->SetValue(shown.*kClassBoxes[i].flag != 0);
    dateConds_[shown.nDateCond]->SetValue(true);
    for (int i = 0; i < 4; ++i) {
        fields_[i]->ChangeValue(FromCp932((shown.*kFieldTexts[i]).c_str()));
        fields_[i]->Enable(shown.datesEnabled);
    }
}

wxTextCtrl* CFileCondDlg::Field(DateField field) const {
    return field == DateField::None ? nullptr : fields_[static_cast<int>(field) - 1];
}

void CFileCondDlg::OnDateCond(wxCommandEvent& event) {
    FileCondControls shown;
    if (Gather(shown))
        Present(form_.ChooseDateCond(event.GetId() - FileCondIds::DateNone, shown));
}

void CFileCondDlg::OnTyped(wxCommandEvent&) {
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
