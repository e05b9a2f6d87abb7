// Page 205 "表示ﾘｽﾄ": which rows and texts the result list shows, its row limit, and how a
// hit's position shows. The "検索位置" box is disabled, so a position always shows; a
// click on it (were it enabled) lets the radio buttons follow it.
#pragma once

#include "dialogs/OptionPage.h"
#include "forms/OptionPageFields.h"

class COptListPage : public COptionPage {
public:
    enum : int {
        idDir = 498,
        idFile = 499,
        idPosition = 301,
        idDispDoc = 452,
        idDragServer = 321,
        idMaxLines = 422,
        idLineNumber = 459,
        idBytePosition = 460,
    };

    COptListPage(wxWindow* parent, OptionForm& form);

    void LoadOptions() override;
    bool StoreOptions() override;
    void OnPositionBox(wxCommandEvent& event);

    wxTextCtrl& MaxLines() const { return *maxLines_; }

private:
    ListPageFields ReadFields() const;
    void ShowFields(const ListPageFields& fields);

    wxTextCtrl* maxLines_;
};
