#include "dialogs/FieldText.h"

#include "core/text/StringTable.h"
#include "dialogs/WxText.h"
#include "platform/Ports.h"

bool ReadFieldCp932(wxWindow& field, const wxString& value, std::string& out) {
    if (ToCp932(value, out))
        return true;
    MessageBoxPort().Show(LoadStringText(IDS_NO_CP932_FORM), BoxType::IconExclamation);
    field.SetFocus();
    return false;
}
