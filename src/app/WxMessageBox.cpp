/*
 * Shows CP932 message text in a dialog over the application's top window and returns its answer;
 * also rings the bell.
 */
#include "app/WxMessageBox.h"

#include "app/MessageDialog.h"
#include "dialogs/WxText.h"

#include <wx/app.h>
#include <wx/utils.h>

int CWxMessageBox::Show(const char* text, int type) {
    CMessageDialog box(wxTheApp->GetTopWindow(), FromCp932(text), type);
    return box.ShowAndAnswer();
}

void CWxMessageBox::Beep() {
    wxBell();
}
