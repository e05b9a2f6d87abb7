// Page 204 "ﾀﾞｲﾋﾞﾝｸﾞ": what happens when a dive ends, the file-type entries offered by
// the find dialog, the read buffer, and how the dive reports.
#pragma once

#include "dialogs/OptionPage.h"
#include "dialogs/StringEntryPage.h"

#include <memory>

class COptDivePage : public COptionPage {
public:
    enum : int {
        idSound = 455,
        idToTop = 456,
        idIcon = 464,
        idReadKb = 453,
        idMetaHelp = 426,
        idNoErrDsp = 429
    };

    COptDivePage(wxWindow* parent, OptionForm& form);

    void LoadOptions() override;
    bool StoreOptions() override;

    CStringEntryPage& FileTypes() const { return *fileTypes_; }
    wxTextCtrl& ReadKb() const { return *readKb_; }

private:
    wxTextCtrl* readKb_;
    std::unique_ptr<CStringEntryPage> fileTypes_;
};
