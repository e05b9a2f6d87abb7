// The main window with a loaded tag file in each view type, saved as pictures for review.
#include "Screenshot.h"

#include "GuiRun.h"
#include "app/CommandIds.h"
#include "app/ResultRows.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <wx/image.h>

TEST(Screenshot, MainWindowInEachViewType) {
    TempDir root, home;
    std::string tagFile = MakeTagFile(root, "検索");
    GuiRun run(home, {tagFile},
               "[FindOption]\nfDefTagAuto=0\n[General]\nleft=0\ntop=0\nwidth=640\nhight=420\n");
    struct View {
        int command;
        const char* name;
    } views[] = {{Cmd::ViewTree, "view-tree"},
                 {Cmd::ViewList, "view-list"},
                 {Cmd::ViewByPath, "view-paths"},
                 {Cmd::ViewByFile, "view-files"}};
    std::set<int> rowCounts;
    for (const View& view : views) {
        run.app().RunCommand(view.command);
        run.WaitForPaint(*run.app().Rows());
        rowCounts.insert(run.app().Rows()->GetCount());
        std::string path = SaveScreenshot(run.frame(), view.name);
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }
    // Tree 9 rows, list 4, by path 6, by file 7.
    EXPECT_EQ(rowCounts, (std::set<int>{4, 6, 7, 9}));
}
