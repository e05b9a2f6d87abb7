/*
 * Converts field text to CP932 and, when that fails, shows a message and then puts the focus on
 * the field.
 */
#include "dialogs/FieldText.h"

#include "core/text/StringTable.h"
#include "dialogs/WxText.h"
#include "platform/Ports.h"
#include "search/Messages.h"

void ReportNoCp932Form() {
    BoxMessage(IDS_NO_CP932_FORM, BoxType::Ok | BoxType::IconExclamation);
}

bool ReadFieldCp932(wxWindow& field, const wxString& value, std::string& out) {
    if (ToCp932(value, out))
        return true;
    ReportNoCp932Form();
    field.SetFocus();
    return false;
}
