// Page 208 "ﾌｧｲﾙ変換": which archives are searched (a kind whose library is not loaded
// cannot be switched, but keeps its switch), the work folder members are extracted to,
// how much of the work area is kept, the encoding documents are read in and the threads that
// read them.
#pragma once

#include "dialogs/Cp932Field.h"
#include "dialogs/OptionPage.h"

#include <memory>

class wxChoice;

class COptConvPage : public COptionPage {
public:
    enum : int {
        idLha = 432,
        idZip = 433,
        idWorkPath = 434,
        idSmallest = 435,
        idSpeed = 436,
        idEncoding = 437,
        idThreads = 438,
    };

    COptConvPage(wxWindow* parent, OptionForm& form);

    void LoadOptions() override;
    bool StoreOptions() override;

    wxTextCtrl& WorkPath() const { return workPath_->Control(); }
    wxChoice& Encoding() const { return *encoding_; }
    wxTextCtrl& Threads() const { return *threads_; }

private:
    std::unique_ptr<Cp932Field> workPath_;
    wxChoice* encoding_;
    wxTextCtrl* threads_;
};
