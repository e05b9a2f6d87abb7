// Pages over placeholders, pages inside pages, and Enter and Esc of a page acting on the
// whole tab dialog.
#include "dialogs/ChildDlg.h"

#include "DialogDriver.h"
#include "GuiRun.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/TabDlg.h"

#include <gtest/gtest.h>
#include <wx/textctrl.h>

namespace {

// The two placeholder ids sit on different windows, the outer on the tab dialog and the inner on
// its page, so each page is placed relative to its own parent.
enum { idOuterPlaceholder = 483, idInnerPlaceholder = 484, idField = 500 };

// An option page holding a placeholder for an entry list page of its own.
class COuterPage : public CChildDlg {
public:
    // The placeholder has to exist before CreateOver looks it up by id. It measures only 10 by 10
    // while the inner page is 120 by 40, which shows that a page takes the position but not the
    // size. Pages start hidden, hence both Show calls.
    explicit COuterPage(wxWindow* parent) : CChildDlg(parent, 204, 200, 100) {
        DialogLayout(*this).Placeholder(idInnerPlaceholder, {20, 30, 10, 10});
        inner = new CChildDlg(this, 217, 120, 40);
        DialogLayout(*inner).Edit(idField, {4, 4, 60, 12});
        inner->CreateOver(idInnerPlaceholder);
        inner->Show();
        Show();
    }
    CChildDlg* inner;
};

class COnePageDlg : public CTabDlg {
public:
    // SetupTabs and ReplacePage both refer to the placeholder, so it is laid out first. Its 204 by
    // 104 differs from the page's 200 by 100 on purpose of the size check below.
    explicit COnePageDlg(wxWindow* parent) : CTabDlg(parent, "pages", 220, 140) {
        DialogLayout(*this).Placeholder(idOuterPlaceholder, {8, 24, 204, 104});
        SetupTabs(idOuterPlaceholder, 1);
        ReplacePage(page = new COuterPage(this), idOuterPlaceholder);
    }
    // With a single page, fixed answers suffice for the tab callbacks.
    int Exchange(int) override { return 1; }
    int SelectTab(int) override { return 0; }
    int ActiveTab() const override { return 0; }
    int DrawTabText(wxDC&, int, const TabRect&) override { return 0; }

    COuterPage* page;
};

TEST(ChildDlgTest, PagesStandOnTheirPlaceholdersKeepingTheirOwnSize) {
    TempDir home;
    GuiRun run(home);
    CChildDlg hidden(&run.frame(), 215, 40, 20);
    EXPECT_FALSE(hidden.IsShown());
    EXPECT_FALSE(hidden.CreateOver(999)) << "no such placeholder";

    COnePageDlg dialog(&run.frame());
    EXPECT_EQ(dialog.page->GetPosition(), dialog.FindWindow(idOuterPlaceholder)->GetPosition());
    // Layout sizes are in dialog units, which depend on the font, so the expected size is
    // converted to pixels by the page itself.
    EXPECT_EQ(dialog.page->GetSize(), dialog.page->ConvertDialogToPixels(wxSize(200, 100)));
    CChildDlg& inner = *dialog.page->inner;
    EXPECT_EQ(inner.GetPosition(), dialog.page->FindWindow(idInnerPlaceholder)->GetPosition());
    EXPECT_EQ(inner.GetSize(), inner.ConvertDialogToPixels(wxSize(120, 40)));
}

TEST(ChildDlgTest, EnterInANestedPageConfirmsTheDialogEscCancelsIt) {
    TempDir home;
    GuiRun run(home);
    // Each key ends the modal run, so each gets a new dialog. The key goes to the innermost field;
    // if no handler took it, RunModal's closing step would answer wxID_ABORT and fail the
    // comparison.
    for (int key : {WXK_RETURN, WXK_ESCAPE}) {
        COnePageDlg dialog(&run.frame());
        int answer =
            RunModal(dialog, [&] { PressKey(*dialog.page->inner->FindWindow(idField), key); });
        EXPECT_EQ(answer, key == WXK_RETURN ? wxID_OK : wxID_CANCEL) << key;
    }
}

} // namespace
