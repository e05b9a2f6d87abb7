// Enter, Shift+Enter, Ctrl+Enter, Space and double-click on the rows of a small tag file in
// each view type, given as real input: the rows that fold or open, the status text, and the
// open requests that reach the opener.
#include "EventWait.h"
#include "RowsFixture.h"
#include "ScreenPixels.h"
#include "app/CommandIds.h"
#include "results/CDBmpStrList.h"
#include "settings/Options.h"
#include "support/Sjis.h"

#include <gdk/gdk.h>
#include <wx/uiaction.h>

namespace {

enum class Input { Enter, ShiftEnter, CtrlEnter, Space, DoubleClick };

enum class Opens { Nothing, InEditor, InApplication };

struct InputCase {
    const char* name;
    const char* keyword; // "" for a tag file of a dive without keyword
    int view;
    const char* row; // a text the row holds
    Input input;
    int times;     // how often the input is given
    int rowsAfter; // the rows the view has afterwards
    Opens opens;
    const char* pane = nullptr; // status pane 0 afterwards, when it is checked
};

// Rows before any input. Keyword: tree 9 (docs, a.txt with [2] and [3], src, main.c [1],
// util.h [1]), list 4, by path 6, by file 7. Without keyword: tree 6 (two folders, four
// files), list 4.
const InputCase kCases[] = {
    {"TreeEnterFoldsAFolder", "検索", Cmd::ViewTree, "tree/docs", Input::Enter, 1, 6,
     Opens::Nothing, ""},
    {"TreeEnterTwiceShowsTheFilesFolded", "検索", Cmd::ViewTree, "tree/src", Input::Enter, 2, 7,
     Opens::Nothing, "2 files in this path"},
    {"TreeSpaceFoldsAFolder", "検索", Cmd::ViewTree, "tree/src", Input::Space, 1, 5, Opens::Nothing,
     ""},
    {"TreeEnterFoldsAFileWithLines", "検索", Cmd::ViewTree, "a.txt", Input::Enter, 1, 7,
     Opens::Nothing, ""},
    {"TreeEnterTwiceShowsTheLinesAgain", "検索", Cmd::ViewTree, "a.txt", Input::Enter, 2, 9,
     Opens::Nothing, "2 lines in this file"},
    {"TreeShiftEnterOpensAFile", "検索", Cmd::ViewTree, "a.txt", Input::ShiftEnter, 1, 9,
     Opens::InEditor},
    {"TreeCtrlEnterOpensAFileInItsApplication", "検索", Cmd::ViewTree, "main.c", Input::CtrlEnter,
     1, 9, Opens::InApplication},
    {"TreeCtrlEnterOpensATextFileInTheEditor", "検索", Cmd::ViewTree, "a.txt", Input::CtrlEnter, 1,
     9, Opens::InEditor},
    {"TreeSpaceFoldsAFile", "検索", Cmd::ViewTree, "a.txt", Input::Space, 1, 7, Opens::Nothing, ""},
    {"TreeDoubleClickFoldsAFile", "検索", Cmd::ViewTree, "main.c", Input::DoubleClick, 1, 8,
     Opens::Nothing},
    {"TreeEnterOpensALine", "検索", Cmd::ViewTree, "[2]", Input::Enter, 1, 9, Opens::InEditor},
    {"TreeSpaceOnALineDoesNothing", "検索", Cmd::ViewTree, "[2]", Input::Space, 1, 9,
     Opens::Nothing},
    {"TreeDoubleClickOpensALine", "検索", Cmd::ViewTree, "[3]", Input::DoubleClick, 1, 9,
     Opens::InEditor},
    {"ListEnterOpensALine", "検索", Cmd::ViewList, "[2]", Input::Enter, 1, 4, Opens::InEditor},
    {"ListCtrlEnterOpensALineInItsApplication", "検索", Cmd::ViewList, "util.h", Input::CtrlEnter,
     1, 4, Opens::InApplication},
    {"ListSpaceOnALineDoesNothing", "検索", Cmd::ViewList, "[2]", Input::Space, 1, 4,
     Opens::Nothing},
    {"ByPathEnterFoldsAFolder", "検索", Cmd::ViewByPath, "tree/src", Input::Enter, 1, 4,
     Opens::Nothing, ""},
    {"ByPathEnterTwiceShowsTheLinesOfItsFiles", "検索", Cmd::ViewByPath, "tree/src", Input::Enter,
     2, 6, Opens::Nothing, "2 files in this path"},
    {"ByFileEnterFoldsAFile", "検索", Cmd::ViewByFile, "main.c", Input::Enter, 1, 6, Opens::Nothing,
     ""},
    {"ByFileShiftEnterOpensAFile", "検索", Cmd::ViewByFile, "main.c", Input::ShiftEnter, 1, 7,
     Opens::InEditor},
    {"NoKeywordTreeEnterOpensAFile", "", Cmd::ViewTree, "b.txt", Input::Enter, 1, 6,
     Opens::InEditor},
    {"NoKeywordTreeSpaceNeverOpensAFile", "", Cmd::ViewTree, "b.txt", Input::Space, 2, 6,
     Opens::Nothing, "0 lines in this file"},
    {"NoKeywordTreeDoubleClickOpensAFile", "", Cmd::ViewTree, "b.txt", Input::DoubleClick, 1, 6,
     Opens::InEditor},
    {"NoKeywordTreeEnterFoldsAFolder", "", Cmd::ViewTree, "tree/docs", Input::Enter, 1, 4,
     Opens::Nothing, ""},
    {"NoKeywordListEnterOpensAFile", "", Cmd::ViewList, "util.h", Input::Enter, 1, 4,
     Opens::InEditor},
};

class RowInputBase : public RowsTest {
protected:
    // Gives the input to the selected row as the X server delivers it, and waits until the
    // rows have seen all of it (its last key or button release).
    void Give(Input input, int row) {
        wxRect rect = Rows().GetItemRect(static_cast<size_t>(row));
        input_.MouseMove(Rows().ClientToScreen(rect.GetPosition() + wxPoint(100, rect.height / 2)));
        if (input == Input::DoubleClick)
            return WaitFor(wxEVT_LEFT_UP, 2, [this] { input_.MouseDblClick(); });
        int modifier = input == Input::ShiftEnter  ? WXK_SHIFT
                       : input == Input::CtrlEnter ? WXK_CONTROL
                                                   : 0;
        if (modifier)
            input_.KeyDown(modifier);
        WaitFor(wxEVT_KEY_UP, 1,
                [this, input] { input_.Char(input == Input::Space ? WXK_SPACE : WXK_RETURN); });
        if (modifier)
            input_.KeyUp(modifier);
        Run().Settle();
    }

    template <class EventTag>
    void WaitFor(const EventTag& type, int count, const std::function<void()>& give) {
        int seen = 0;
        auto note = [&seen](wxEvent& event) {
            ++seen;
            event.Skip();
        };
        Rows().Bind(type, note);
        give();
        DispatchUntil("the input's events", [&seen, count] { return seen >= count; });
        Rows().Unbind(type, note);
    }

    wxUIActionSimulator input_;
};

class RowInput : public RowInputBase, public testing::WithParamInterface<InputCase> {};

class RowFolding : public RowInputBase {
protected:
    // The row's image as the screen shows it and as the row paints now, as RGB bytes.
    void RowImage(int row, std::vector<std::uint8_t>& shown, std::vector<std::uint8_t>& now) {
        DrawItemInfo item;
        item.entry = Rows().GetRowData(row);
        RowLayout layout = List().LayoutItem(item);
        int side = layout.imageSide;
        wxRect rect = Rows().GetItemRect(static_cast<size_t>(row));
        wxPoint corner = Rows().ClientToScreen(rect.GetPosition());
        // Everything drawn has reached the X server before the screen is read.
        gdk_display_sync(gdk_display_get_default());
        shown = ReadScreenPixels(corner.x + layout.imageX, corner.y + layout.imageY, side, side);
        wxImage painted = PaintRow(row);
        now.clear();
        for (int y = layout.imageY; y < layout.imageY + side; ++y)
            for (int x = layout.imageX; x < layout.imageX + side; ++x)
                for (unsigned char byte :
                     {painted.GetRed(x, y), painted.GetGreen(x, y), painted.GetBlue(x, y)})
                    now.push_back(byte);
    }
};

} // namespace

// Enter folds and unfolds a folder; its row shows the folder's new image at once, without
// waiting for anything else to repaint it.
TEST_F(RowFolding, EnterRepaintsTheFolderImage) {
    Start("検索");
    View(Cmd::ViewTree);
    int row = RowWith("tree/docs");
    Rows().SetFocus();
    Rows().SetCurSel(row);
    Run().Settle();
    Run().WaitForPaint(Rows());
    std::vector<std::uint8_t> shown, before, after;
    RowImage(row, shown, before);
    ASSERT_TRUE(shown == before);
    for (int fold = 0; fold < 2; ++fold) {
        Give(Input::Enter, row);
        RowImage(row, shown, after);
        ASSERT_TRUE(after != before) << "an open and a folded folder look the same";
        EXPECT_TRUE(shown == after) << (fold == 0 ? "folded" : "opened again");
        before = after;
    }
}

TEST_P(RowInput, ChangesTheRowsOrOpensAsTheRowKindSays) {
    const InputCase& c = GetParam();
    Start(c.keyword);
    View(c.view);
    int row = RowWith(c.row);
    ASSERT_GE(row, 0);
    int entry = Rows().GetRowData(row);
    Rows().SetFocus();
    Rows().SetCurSel(row);
    for (int i = 0; i < c.times; ++i)
        Give(c.input, row);

    EXPECT_EQ(Rows().GetCount(), c.rowsAfter);
    EXPECT_EQ(Rows().GetCurSel(), row);
    std::vector<RecordingPrograms::Call> expected;
    if (c.opens != Opens::Nothing) {
        std::string file = List().GetEntryPath(entry, false, 0).c_str();
        bool editor = c.opens == Opens::InEditor;
        expected.push_back({editor,
                            editor ? std::vector<std::string>{"/bin/editor", file}
                                   : std::vector<std::string>{file},
                            file.substr(0, file.rfind('/'))});
    }
    EXPECT_EQ(Programs().calls, expected);
    if (c.pane) {
        EXPECT_EQ(PaneText(0), c.pane);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, RowInput, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<InputCase>& info) {
                             return info.param.name;
                         });

// A ";" in a plain file's name is part of the name: the file is no chain of archive members.
TEST_F(RowInputBase, EnterOpensAFileWithASemicolonInItsName) {
    root_.Write("tree/docs/notes;draft.txt", Sjis("検索;の行\n"));
    Start("検索");
    View(Cmd::ViewList);
    int row = RowWith("notes;draft.txt");
    ASSERT_GE(row, 0);
    Rows().SetFocus();
    Rows().SetCurSel(row);
    Give(Input::Enter, row);
    std::string folder = root_.str() + "/tree/docs";
    EXPECT_EQ(Programs().calls, (std::vector<RecordingPrograms::Call>{
                                    {true, {"/bin/editor", folder + "/notes;draft.txt"}, folder}}));
}
