// The area chooser: it starts in the area, hands back the folder chosen in its tree with a
// separator, and makes no folder of a name typed into it.
#include "dialogs/FolderDlg.h"

#include "DialogDriver.h"
#include "EventWait.h"
#include "GuiRun.h"
#include "Screenshot.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <wx/dirctrl.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

namespace {

class FolderDlgTest : public ::testing::Test {
protected:
    FolderDlgTest() { tree.Write("area/sub/a.txt", "text"); }
    std::string Area() const { return tree.str() + "/area"; }

    TempDir home, tree;
    GuiRun run{home};
};

} // namespace

TEST_F(FolderDlgTest, StartsInTheAreaAndHandsBackTheChosenFolder) {
    CAreaDlg chooser(&run.frame(), (Area() + "/").c_str());
    WhenModal<CFolderPickDlg>([this](CFolderPickDlg& dialog) {
        EXPECT_EQ(dialog.GetTitle(), wxString::FromUTF8("エリア設定"));
        EXPECT_EQ(dialog.Folder(), Area());
        EXPECT_EQ(dialog.CurrentText(), Area());
        PaintNow(dialog);
        SaveScreenshot(dialog, "area-chooser");
        dialog.Folders().SetPath(Area() + "/sub");
        EXPECT_EQ(dialog.CurrentText(), Area() + "/sub");
        Press(*dialog.FindWindow(wxID_OK));
    });
    ASSERT_EQ(chooser.DoModal(), 1);
    EXPECT_EQ(std::string(chooser.Path()), Area() + "/sub/");
}

TEST_F(FolderDlgTest, CancelHandsBackNothing) {
    CAreaDlg chooser(&run.frame(), (Area() + "/").c_str());
    WhenModal<CFolderPickDlg>([](CFolderPickDlg& dialog) {
        wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
        dialog.ProcessWindowEvent(cancel);
    });
    EXPECT_EQ(chooser.DoModal(), 0);
    EXPECT_TRUE(chooser.Path().IsEmpty());
}

// A name typed into the chooser and Enter, as the keyboard gives them: no folder of that
// name appears, and what the chooser hands back, if anything, is a folder that was there.
TEST_F(FolderDlgTest, ATypedNameAndEnterMakeNoFolder) {
    CAreaDlg chooser(&run.frame(), (Area() + "/").c_str());
    WhenModal<CFolderPickDlg>([](CFolderPickDlg& dialog) {
        wxTreeCtrl& folders = *dialog.Folders().GetTreeCtrl();
        folders.SetFocus();
        wxUIActionSimulator input;
        input.MouseMove(folders.GetScreenRect().GetPosition() + wxPoint(20, 20));
        bool entered = false;
        auto note = [&entered](wxKeyEvent& event) {
            entered = entered || event.GetKeyCode() == WXK_RETURN;
            event.Skip();
        };
        dialog.Bind(wxEVT_CHAR_HOOK, note);
        input.Text("nosuch");
        input.Char(WXK_RETURN);
        DispatchUntil("Enter in the chooser", [&entered] { return entered; });
        Settle();
        dialog.Unbind(wxEVT_CHAR_HOOK, note);
    });
    int answer = chooser.DoModal();
    EXPECT_FALSE(std::filesystem::exists(Area() + "/nosuch"));
    EXPECT_FALSE(std::filesystem::exists(tree.str() + "/nosuch"));
    if (answer == 1) {
        EXPECT_TRUE(std::filesystem::is_directory(std::string(chooser.Path())));
    }
}
