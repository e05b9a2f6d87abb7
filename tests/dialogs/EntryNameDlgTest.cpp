// The two entry name dialogs: their buttons' enable rules and what each button does to the
// caller's list.
#include "dialogs/EntryNameDlg.h"

#include "DialogDriver.h"
#include "GuiRun.h"
#include "support/FakePorts.h"

#include <gtest/gtest.h>
#include <memory>
#include <wx/button.h>
#include <wx/textctrl.h>

namespace {

// Copied wherever a dialog gets a list, because the dialogs edit the caller's list in place.
const EntryNames kThree = {"a", "b", "c"};

class EntryNameDlgTest : public ::testing::Test {
protected:
    // Members are built in this order, and run needs home to exist already.
    TempDir home;
    GuiRun run{home};
    FakePorts ports;
};

TEST_F(EntryNameDlgTest, ButtonsFollowTheTypedName) {
    EntryNames none;
    // An empty list has no current entry, which the index -1 stands for.
    CNewEntryDlg addToNone(&run.frame(), none, -1);
    EXPECT_FALSE(addToNone.OkButton().IsEnabled());
    addToNone.NameField().SetValue("x");
    EXPECT_TRUE(addToNone.OkButton().IsEnabled());
    EXPECT_FALSE(addToNone.SecondButton().IsEnabled()) << "nothing to insert before";

    EntryNames three = kThree;
    CNewEntryDlg add(&run.frame(), three, 0);
    add.NameField().SetValue("x");
    EXPECT_TRUE(add.SecondButton().IsEnabled());
    add.NameField().SetValue("");
    EXPECT_FALSE(add.OkButton().IsEnabled());
    EXPECT_FALSE(add.SecondButton().IsEnabled());

    // Index 1 opens the field with "b", the name to be changed.
    CChangeEntryDlg change(&run.frame(), three, 1, true);
    EXPECT_EQ(change.NameField().GetValue(), "b");
    EXPECT_TRUE(change.SecondButton().IsEnabled());
    change.NameField().SetValue("");
    EXPECT_FALSE(change.OkButton().IsEnabled());

    EntryNames one = {"a"};
    // The last argument says whether the list must keep an entry: if true, the only name cannot be
    // deleted; if false, it can.
    EXPECT_FALSE(CChangeEntryDlg(&run.frame(), one, 0, true).SecondButton().IsEnabled());
    EXPECT_TRUE(CChangeEntryDlg(&run.frame(), one, 0, false).SecondButton().IsEnabled());
}

TEST_F(EntryNameDlgTest, EachButtonEditsTheListAndTheIndex) {
    // Change keeps at least one entry, while ChangeKeepingNone lets the list become empty.
    enum Kind { New, Change, ChangeKeepingNone };
    // These names hide the driver's Press function inside this test, which is why the calls below
    // are written ::Press.
    enum Press { Ok, Second, Cancel };
    struct Case {
        const char* what;
        Kind kind;
        EntryNames names;
        int index;
        const char* typed; // null: the field as it opens
        Press press;
        EntryNames expected;
        int expectedIndex;
    } cases[] = {
        {"add to an empty list", New, {}, -1, "x", Ok, {"x"}, 0},
        {"insert before the third", New, kThree, 2, "x", Second, {"a", "b", "x", "c"}, 2},
        {"rename to a name in the list", Change, kThree, 1, "c", Ok, {"a", "c", "c"}, 1},
        {"delete the last", Change, kThree, 2, nullptr, Second, {"a", "b"}, 1},
        {"delete the only", ChangeKeepingNone, {"a"}, 0, nullptr, Second, {}, -1},
        {"cancel", Change, kThree, 0, "x", Cancel, kThree, 0},
    };
    for (const Case& c : cases) {
        // The dialog works on this copy, so the row remains intact, and after a cancel the copy
        // must still equal the original names.
        EntryNames names = c.names;
        std::unique_ptr<CEntryNameDlg> dialog;
        if (c.kind == New)
            dialog = std::make_unique<CNewEntryDlg>(&run.frame(), names, c.index);
        else
            dialog =
                std::make_unique<CChangeEntryDlg>(&run.frame(), names, c.index, c.kind == Change);
        int answer = RunModal(*dialog, [&] {
            // A null text leaves the name the dialog opened with, as the delete rows need.
            if (c.typed)
                dialog->NameField().SetValue(wxString::FromUTF8(c.typed));
            if (c.press == Ok)
                ::Press(dialog->OkButton());
            else if (c.press == Second)
                ::Press(dialog->SecondButton());
            else
                ::Press(*dialog->FindWindow(wxID_CANCEL));
        });
        EXPECT_EQ(answer, c.press == Cancel ? wxID_CANCEL : wxID_OK) << c.what;
        EXPECT_EQ(names, c.expected) << c.what;
        // The index is compared only after an OK answer; a cancel is judged by its answer and the
        // unchanged list.
        if (answer == wxID_OK) {
            EXPECT_EQ(dialog->Index(), c.expectedIndex) << c.what;
        }
    }
}

} // namespace
