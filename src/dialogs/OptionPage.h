// A page of the option settings dialog: it fills its controls from the dialog's working
// copy of the Options record and stores them back, refusing (and keeping the user on the
// field at fault) when a field does not hold an acceptable value.
#pragma once

#include "dialogs/ChildDlg.h"

#include <string>

class DialogLayout;
class OptionForm;
struct DluRect;
class wxCheckBox;
class wxRadioButton;
class wxTextCtrl;

class IOptionPage {
public:
    virtual ~IOptionPage() = default;
    virtual void LoadOptions() = 0;
    // False when the page must stay (the user has been told why).
    virtual bool StoreOptions() = 0;
};

// The size of every page, and of the placeholder they take turns over (dialog units): the
// metacharacter page, the largest, sets it.
inline constexpr int kOptionPageWidth = 292;
inline constexpr int kOptionPageHeight = 134;
// A path field holds what the settings file gives back of a string, in CP932 bytes.
inline constexpr int kOptionPathMaxBytes = 259;

class COptionPage : public CChildDlg, public IOptionPage {
public:
    COptionPage(wxWindow* parent, int templateId, OptionForm& form);

protected:
    // A radio button; `first` starts a new group.
    wxRadioButton* Radio(DialogLayout& layout, int id, const DluRect& r, const char* label,
                         bool first);
    wxRadioButton& RadioOf(int id) const;
    wxCheckBox& CheckOf(int id) const;
    // The text of a number field as the number reader takes it (UTF-8: anything beyond
    // ASCII is no digit anyway).
    static std::string NumberText(const wxTextCtrl& field);
    // Focuses and selects the field the user must correct; answers false.
    static bool Refuse(wxTextCtrl& field);

    OptionForm& form_;
};
