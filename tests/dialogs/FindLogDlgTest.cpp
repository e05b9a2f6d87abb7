// The search log window over the log of the results the program has loaded.
#include "dialogs/FindLogDlg.h"

#include "DialogDriver.h"
#include "GuiRun.h"
#include "Screenshot.h"
#include "app/CommandIds.h"
#include "core/text/StringTable.h"
#include "document/TagDocument.h"
#include "document/ZolvaneProgram.h"
#include "results/CFindList.h"
#include "support/FakePorts.h"
#include "support/FileBytes.h"
#include "support/Sjis.h"

#include <gtest/gtest.h>
#include <string>
#include <wx/textctrl.h>

namespace {

// Drives the log dialog modally over the document of a running program that has loaded one tag
// file. Each dialog is built on the search log of the document's list, and after it closes the
// tests compare that same log, or the bytes of a saved document, with what they expect. Clicks and
// looks at the controls belong in the callback of RunModal or WhenModal, because the dialog is up
// only then. Saved files go to the temporary folder.
class FindLogDlgTest : public ::testing::Test {
protected:
    CZolvaneDoc& Document() const { return run.app().Program().Document(); }
    // A reference to the document's own string, so += and = in a test change what the next save
    // writes.
    CDString& Log() const { return Document().List().SearchLog().strLog; }
    // The document saved to a file of its own; answers the file's bytes.
    std::string SavedBytes(const std::string& name) const {
        std::string path = home.str() + "/" + name;
        // EXPECT and not ASSERT, since ASSERT can only be used in a function that returns void.
        EXPECT_TRUE(Document().OnSaveDocument(path.c_str()).Succeeded()) << path;
        return ReadBytes(path);
    }

    // Members are built in this order and destroyed in reverse, so the folder exists before the
    // program starts and outlives it.
    TempDir home;
    GuiRun run{home, {MakeTagFile(home, "検索")}};
    FakePorts ports;
};

TEST_F(FindLogDlgTest, ShowsTheLogCentredOnTheMainWindowWithLineFeedsOnly) {
    // Without a CR LF in the log to begin with, the check for no carriage return in the control
    // would prove nothing.
    ASSERT_NE(std::string(Log()).find("\r\n"), std::string::npos);
    CFindLogDlg dialog(&run.frame(), Document().List().SearchLog());
    RunModal(dialog, [&] {
        EXPECT_EQ(dialog.GetTitle(), wxString::FromUTF8("検索ログ"));
        EXPECT_EQ(dialog.GetClientSize(), dialog.ConvertDialogToPixels(wxSize(267, 140)));
        wxPoint centre = dialog.GetScreenRect().GetPosition() + dialog.GetSize() / 2;
        wxPoint ownerCentre = run.frame().GetScreenRect().GetPosition() + run.frame().GetSize() / 2;
        // Integer halving drops half a pixel of an odd size (401 / 2 is 200), so exact equality
        // would be too strict.
        EXPECT_LE(std::abs(centre.x - ownerCentre.x), 2);
        EXPECT_LE(std::abs(centre.y - ownerCentre.y), 2);
        wxString shown = dialog.LogText().GetValue();
        EXPECT_EQ(shown.Find('\r'), wxNOT_FOUND);
        EXPECT_TRUE(shown.StartsWith("FindSpec->")) << shown;
        EXPECT_NE(shown.Find(wxString::FromUTF8("\n 検索終了")), wxNOT_FOUND) << shown;
        EXPECT_TRUE(dialog.LogText().IsEditable());
        SaveScreenshot(dialog, "dialog-225");
    });
}

// Bytes the control would show otherwise (a lone line feed, a byte CP932 does not define)
// stay as they are too.
TEST_F(FindLogDlgTest, OkWithoutAnEditLeavesTheTagFileBytesAsTheyWere) {
    // Appended before the first save, so both files carry these bytes; a log rewritten from the
    // control on OK would make them differ.
    Log() += " odd\nline \xFF\r\n";
    std::string before = SavedBytes("before.tax");
    CFindLogDlg dialog(&run.frame(), Document().List().SearchLog());
    int answer = RunModal(dialog, [&] { Press(*dialog.FindWindow(wxID_OK)); });
    EXPECT_EQ(answer, wxID_OK);
    EXPECT_EQ(SavedBytes("after.tax"), before);
}

TEST_F(FindLogDlgTest, AnEditIsSavedWithTheNextTagFileAndCancelKeepsTheOldText) {
    const std::string old = Log().c_str();
    // Cancel goes first and both rounds add the same text: had Cancel kept its edit, the log would
    // hold the text twice at the end.
    for (int button : {wxID_CANCEL, wxID_OK}) {
        CFindLogDlg dialog(&run.frame(), Document().List().SearchLog());
        RunModal(dialog, [&] {
            dialog.LogText().AppendText(wxString::FromUTF8("確認済み\n"));
            dialog.LogText().MarkDirty();
            Press(*dialog.FindWindow(button));
        });
    }
    // The control's line feed comes back as CR LF and its text as CP932 bytes.
    const std::string edited = old + Sjis("確認済み") + "\r\n";
    EXPECT_EQ(std::string(Log()), edited);
    std::string path = home.str() + "/edited.tax";
    ASSERT_TRUE(Document().OnSaveDocument(path.c_str()).Succeeded());
    // Emptied so that the text found after reopening can only come from the file.
    Log() = "";
    ASSERT_TRUE(Document().OnOpenDocument(path.c_str()).Succeeded());
    EXPECT_EQ(std::string(Log()), edited);
}

TEST_F(FindLogDlgTest, ATextWithoutACp932FormIsRefusedAndTheDialogStays) {
    const std::string old = Log().c_str();
    CFindLogDlg dialog(&run.frame(), Document().List().SearchLog());
    RunModal(dialog, [&] {
        // The UTF-8 bytes of U+1F600, a character CP932 has no code for.
        dialog.LogText().AppendText(wxString::FromUTF8("\xF0\x9F\x98\x80"));
        dialog.LogText().MarkDirty();
        Press(*dialog.FindWindow(wxID_OK));
        EXPECT_TRUE(dialog.IsModal());
        ASSERT_EQ(ports.boxes.size(), 1u);
        EXPECT_EQ(ports.boxes[0].text, LoadStringText(IDS_NO_CP932_FORM));
    });
    EXPECT_EQ(std::string(Log()), old);
}

TEST_F(FindLogDlgTest, TheSearchLogCommandShowsTheLog) {
    bool shown = false;
    // Set up before the command runs, because RunCommand does not return until the modal dialog is
    // closed.
    WhenModal<CFindLogDlg>([&](CFindLogDlg& dialog) {
        shown = dialog.LogText().GetValue().StartsWith("FindSpec->");
        Press(*dialog.FindWindow(wxID_CANCEL));
    });
    run.app().RunCommand(Cmd::SearchLog);
    EXPECT_TRUE(shown);
}

} // namespace
