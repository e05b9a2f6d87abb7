// Every dialog of the program's own is light grey with black labels, not only the tab
// dialogs.
#include "dialogs/DialogColours.h"

#include "DialogDriver.h"
#include "GuiRun.h"
#include "ScreenPixels.h"
#include "app/AboutDialog.h"
#include "dialogs/FindLogDlg.h"
#include "document/TagDocument.h"
#include "document/ZolvaneProgram.h"
#include "results/CFindList.h"

#include <gtest/gtest.h>
#include <wx/stattext.h>

namespace {

// The screen's colour at a point of the dialog's client area clear of its controls, and
// the colour of its first label.
void ExpectGrey(wxDialog& dialog, const wxPoint& clear, const char* name) {
    PaintNow(dialog);
    wxPoint at = dialog.ClientToScreen(clear);
    std::vector<std::uint8_t> rgb = ReadScreenPixels(at.x, at.y, 1, 1);
    ASSERT_EQ(rgb.size(), 3u) << name;
    EXPECT_EQ(wxColour(rgb[0], rgb[1], rgb[2]), DialogBackground()) << name;
    for (wxWindow* child : dialog.GetChildren())
        if (auto* label = wxDynamicCast(child, wxStaticText)) {
            EXPECT_EQ(label->GetForegroundColour(), *wxBLACK) << name;
            break;
        }
}

} // namespace

TEST(DialogColours, PlainDialogsAreGreyWithBlackLabels) {
    TempDir home;
    GuiRun run(home);
    CFindLogDlg log(&run.frame(), run.app().Program().Document().List().SearchLog());
    RunModal(log, [&log] { ExpectGrey(log, wxPoint(2, 2), "search log"); });
    CAboutDialog about(&run.frame());
    RunModal(about, [&about] { ExpectGrey(about, wxPoint(2, 2), "about box"); });
}
