/*
 * Checks which entries of a result list get rows, how folding and the keys act on them, what text
 * they carry and how the list box scrolls. The tests add files through the fixture, choose a view
 * or fold the results, and compare the entry indices behind the rows with the expected ones.
 * Entries are numbered in the order they were stored, folder, file, then its lines, so a hidden
 * entry leaves a gap and the numbers of the others stay. Folding acts on the selected row, so an
 * entry needs a row and the selection before it is activated.
 */
#include "ResultsFixture.h"
#include "support/RecordingPrograms.h"

#include <string>
#include <vector>

using Rows = std::vector<int>;

TEST_F(ResultsTest, TheFourViewTypesShowTheirRows) {
    AddStandardSet();
    struct Case {
        const char* name;
        int fDir;
        int fFile;
        Rows rows;
    };
    for (const Case& c : std::vector<Case>{
             {"tree", 1, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
             {"list", 0, 0, {2, 3, 5, 8}},
             {"by path", 1, 0, {0, 2, 3, 5, 6, 8}},
             {"by file", 0, 1, {1, 2, 3, 4, 5, 7, 8}},
         }) {
        SetView(c.fDir, c.fFile);
        EXPECT_EQ(RowEntries(), c.rows) << c.name;
    }
}

TEST_F(ResultsTest, ADiveWithoutKeywordShowsFileRowsInEveryView) {
    // Without a keyword the files have no lines, so hiding file rows would leave nothing to show;
    // entries 1 and 3 stay although fFile is 0.
    findSpec.fNoKeyword = 1;
    ASSERT_TRUE(AddFile("/a/x.txt"));
    ASSERT_TRUE(AddFile("/b/y.txt"));
    SetView(0, 0);
    EXPECT_EQ(RowEntries(), (Rows{1, 3}));
    SetView(1, 0);
    EXPECT_EQ(RowEntries(), (Rows{0, 1, 2, 3}));
}

TEST_F(ResultsTest, RowsAddedDuringTheDiveFollowTheView) {
    // The options are set directly, without SetView, so no rebuild follows: the rows have to be
    // filtered as they are added.
    Options().fDir = 0;
    Options().fFile = 0;
    AddStandardSet();
    EXPECT_EQ(RowEntries(), (Rows{2, 3, 5, 8}));
}

TEST_F(ResultsTest, StorePathsFoldsEveryFolderAndOpeningOneShowsItsFilesFolded) {
    AddStandardSet();
    list.StoreResults(true);
    EXPECT_EQ(RowEntries(), (Rows{0, 6}));
    EXPECT_EQ(ports.panes[0], "2 paths - 3 files - 4 lines");

    SelectEntry(0);
    list.Activate(true, false);
    EXPECT_EQ(RowEntries(), (Rows{0, 1, 4, 6}));
    EXPECT_EQ(Array()[1].nLineOrOpen, 0);
    EXPECT_EQ(ports.panes[0], "2 files in this path");

    // The selection is still on folder 0, so the same call folds it again and empties the pane.
    list.Activate(true, false);
    EXPECT_EQ(RowEntries(), (Rows{0, 6}));
    EXPECT_EQ(ports.panes[0], "");
    list.Activate(true, false);
    EXPECT_EQ(RowEntries(), (Rows{0, 1, 4, 6}));
}

TEST_F(ResultsTest, StoreFilesOpensTheFoldersAndFoldsFilesWithLines) {
    AddStandardSet();
    // This becomes entry 9, a file without lines in the folder that z.txt opened.
    ASSERT_TRUE(AddFile("/b/empty.txt"));
    list.StoreResults(false);
    EXPECT_EQ(RowEntries(), (Rows{0, 1, 4, 6, 7, 9}));

    SelectEntry(1);
    list.Activate(true, false);
    EXPECT_EQ(RowEntries(), (Rows{0, 1, 2, 3, 4, 6, 7, 9}));
    EXPECT_EQ(ports.panes[0], "2 lines in this file");
}

TEST_F(ResultsTest, FoldingAFolderInTheByPathViewHidesItsLines) {
    AddStandardSet();
    SetView(1, 0);
    SelectEntry(0);
    list.Activate(true, false);
    EXPECT_EQ(RowEntries(), (Rows{0, 6, 8}));
    list.Activate(true, false);
    EXPECT_EQ(RowEntries(), (Rows{0, 2, 3, 5, 6, 8}));
    EXPECT_EQ(ports.panes[0], "3 files in this path");
}

TEST_F(ResultsTest, FoldingAFolderOfADiveWithoutKeywordInTheByPathViewHidesItsFiles) {
    findSpec.fNoKeyword = 1;
    ASSERT_TRUE(AddFile("/a/x.txt"));
    ASSERT_TRUE(AddFile("/a/y.txt"));
    ASSERT_TRUE(AddFile("/b/z.txt"));
    SetView(1, 0);
    SelectEntry(0);
    list.Activate(true, true);
    // Entries 1 and 2 are the files of /a/; they go with their folder, while /b/ (3) and its file
    // (4) stay.
    EXPECT_EQ(RowEntries(), (Rows{0, 3, 4}));
    list.Activate(true, true);
    EXPECT_EQ(RowEntries(), (Rows{0, 1, 2, 3, 4}));
}

TEST_F(ResultsTest, NothingFoldsWhileADiveRuns) {
    AddStandardSet();
    // An observer in place means a dive is running; Activate must then leave all nine rows and the
    // folder's open flag as they were.
    list.SetDiveObserver(&boxes);
    SelectEntry(0);
    list.Activate(true, false);
    EXPECT_EQ(RowEntries().size(), 9u);
    EXPECT_EQ(Array()[0].nLineOrOpen, 1);
}

// The files are no text files, so that the editor and the associated application are told
// apart by the route they take: the editor is started, the application opened.
TEST_F(ResultsTest, EnterShiftEnterAndSpaceOnFilesAndLines) {
    AddFileWithHits("/a/x.dat", "one hit\ntwo\nhit three\n", "hit"); // entries 0 /a/, 1, 2, 3
    ASSERT_TRUE(AddFile("/a/empty.dat"));                            // entry 4, no lines
    FakeKeys keys;
    RecordingPrograms programs;
    programs.executables["editor"] = "/bin/editor";
    programs.associations = {{"/a/x.dat", "/bin/viewer"}, {"/a/empty.dat", "/bin/viewer"}};
    Options().Editer = "editor";
    struct Case {
        const char* name;
        int entry;
        std::set<Key> keys;
        unsigned int ch;
        bool opens;
        bool editor;
        bool toggles;
    };
    for (const Case& c : std::vector<Case>{
             {"Enter on a file with lines folds it", 1, {}, '\r', false, true, true},
             {"Shift+Enter on it opens it", 1, {Key::Shift}, '\r', true, true, false},
             {"Ctrl+Enter opens it in its application",
              1,
              {Key::Control},
              '\n',
              true,
              false,
              false},
             {"Enter on a file without lines opens it", 4, {}, '\r', true, true, false},
             {"Space on a file toggles it", 1, {}, ' ', false, true, true},
             {"Shift+Space still only toggles", 1, {Key::Shift}, ' ', false, true, true},
             {"Enter on a line opens it in the editor", 2, {}, '\r', true, true, false},
             {"Space on a line does nothing", 2, {}, ' ', false, true, false},
         }) {
        list.StoreResults(false);
        Array().SetFolding(1, 1);
        list.RebuildRows();
        SelectEntry(c.entry);
        keys.down = c.keys;
        programs.calls.clear();
        // Read after the reset and before the key, so that a difference below comes from the key
        // alone.
        int flag = Array()[c.entry].nLineOrOpen;
        list.OnChar(c.ch);
        EXPECT_EQ(programs.calls.size(), c.opens ? 1u : 0u) << c.name;
        if (c.opens && !programs.calls.empty()) {
            // `exec` tells a started program from an opened document. The `editor` column matters
            // only in cases that open something.
            EXPECT_EQ(programs.calls[0].exec, c.editor) << c.name;
            EXPECT_EQ(programs.calls[0].argv.back(), list.GetEntryPath(c.entry, false, 0).c_str())
                << c.name;
        }
        EXPECT_EQ(Array()[c.entry].nLineOrOpen != flag, c.toggles) << c.name;
    }
}

TEST_F(ResultsTest, InADiveWithoutKeywordEnterOpensAFile) {
    findSpec.fNoKeyword = 1;
    ASSERT_TRUE(AddFile("/a/x.txt"));
    RecordingPrograms programs;
    SelectEntry(1);
    list.OnDoubleClick();
    EXPECT_EQ(programs.calls.size(), 1u);
}

TEST_F(ResultsTest, CanOpenAnythingButAFolder) {
    AddStandardSet();
    // Nothing is selected yet, which counts as nothing to open.
    EXPECT_FALSE(list.CanOpen());
    SelectEntry(0);
    EXPECT_FALSE(list.CanOpen());
    SelectEntry(1);
    EXPECT_TRUE(list.CanOpen());
    SelectEntry(2);
    EXPECT_TRUE(list.CanOpen());
}

TEST_F(ResultsTest, RowTextsOfTheTreeView) {
    AddFileWithHits("/docs/a.txt", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\nthe hit\n", "hit");
    EXPECT_EQ(RowTexts()[0], "/docs");
    // Eleven lines precede the hit, so the number in brackets is the line, 12.
    EXPECT_EQ(RowTexts()[2], "[12] the hit");
    Options().OptDispNum = 2;
    // With OptDispNum at 2 the position is shown in hexadecimal, so 255 reads FF.
    Array()[2].nPosOrRank = 255;
    EXPECT_EQ(RowTexts()[2], "[FF] the hit");
    Options().fDispDoc = 0;
    // Switching the line's text off leaves the number and the blank after it.
    EXPECT_EQ(RowTexts()[2], "[FF] ");
}

TEST_F(ResultsTest, RowTextsOfTheListAndByPathViews) {
    AddFileWithHits("/docs/a.txt", "1\n2\nhit\n", "hit");
    SetView(0, 0);
    // With no folder or file row above it, the line carries the full path. In the by-path view the
    // folder is row 0 and the line names just its file.
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"/docs/a.txt [3] hit"}));
    SetView(1, 0);
    EXPECT_EQ(RowTexts()[1], "a.txt [3] hit");
}

TEST_F(ResultsTest, TheRootFolderKeepsItsSeparator) {
    ASSERT_TRUE(AddFile("/a.txt"));
    // Other folders lose the last separator, as "/docs" does, but here that would leave an empty
    // row.
    EXPECT_EQ(RowTexts()[0], "/");
}

TEST_F(ResultsTest, FileRowTexts) {
    hits.record.sizeHigh = 1; // 5 GB = 4 GB + 1 GB
    hits.record.sizeLow = 1073741824u;
    hits.record.attributes = 0x21; // read-only, archive
    hits.record.lastWriteTime = FileTime{0};
    ASSERT_TRUE(AddFile("/docs/big.txt"));
    const CDFileExp& file = *Array()[1].pFile;
    std::string expected =
        std::string("big.txt   *1073741824  ") + file.GetTimeText().c_str() + "  R  A";
    // Only the low half of the size is printed, 1073741824, and the star marks a high half that is
    // not zero. The time text comes from the entry itself, so the test does not depend on how a
    // time is written.
    EXPECT_EQ(RowTexts()[1], expected);
    SetView(0, 1);
    EXPECT_EQ(RowTexts()[0].substr(0, 17), "/docs/big.txt   *");
}

TEST_F(ResultsTest, TheSizeOfAFileRowStandsAtATabStop) {
    hits.record.sizeLow = 12345;
    ASSERT_TRUE(AddFile("/docs/a.txt"));
    int tabs[4] = {};
    CDString text = Content().GetLineText(1, tabs);
    EXPECT_EQ(std::string(text).substr(0, 11), "a.txt\t12345");
    EXPECT_EQ(Array().nDigitWidth, 8); // the headless measure: 8 pixels a byte
    // The five digits start at 8 * 21 = 168 and end at 208. The six bytes of "/docs/" move the
    // start to 216 once the file row draws its folder.
    EXPECT_EQ(tabs[0], 8 * (26 - 5));
    Options().fDir = 0;
    Content().GetLineText(1, tabs);
    EXPECT_EQ(tabs[0], 8 * (26 - 5) + 8 * 6); // plus the drawn folder "/docs/"
    // A folder row has no size column, and the stop left by the file row must be cleared.
    Content().GetLineText(0, tabs);
    EXPECT_EQ(tabs[0], 0);
}

TEST_F(ResultsTest, TheNewestRowStaysInView) {
    HeadlessListBox small(3);
    list.Create(small);
    // Clears the repaint that is waiting, so that the counts below come from the added rows alone.
    small.ValidateAll();
    AddFileWithHits("/a/x.txt", "hit\n", "hit"); // three rows fill the page
    EXPECT_EQ(small.rowRepaints, 3);
    EXPECT_EQ(small.rowScrolls, 0);
    EXPECT_FALSE(small.IsRepaintPending());

    ASSERT_TRUE(AddFile("/a/y.txt")); // below the page: scroll one row, paint the new one
    EXPECT_EQ(small.GetTopIndex(), 1);
    EXPECT_EQ(small.rowScrolls, 1);
    EXPECT_EQ(small.lastRepainted, 3);
    EXPECT_TRUE(small.IsRedrawOn());
    EXPECT_FALSE(small.IsRepaintPending());

    small.SetTopIndex(0); // a repaint is waiting: just scroll
    ASSERT_TRUE(AddFile("/a/z.txt"));
    // Five rows on a page of three put row 2 at the top. rowScrolls stays at 1, because the
    // pending repaint draws the page anyway.
    EXPECT_EQ(small.GetTopIndex(), 2);
    EXPECT_EQ(small.rowScrolls, 1);

    small.ValidateAll();
    small.SetCurSel(0); // the user looks at a row: stay there
    small.SetTopIndex(0);
    small.ValidateAll();
    ASSERT_TRUE(AddFile("/a/w.txt"));
    EXPECT_EQ(small.GetTopIndex(), 0);
}

TEST_F(ResultsTest, RowsKeptBeforeTheWindowMoveIntoIt) {
    TempDir other;
    FindSpec otherFindSpec(CProfileFile::Open(other.str() + "/zolvane.INI"));
    CFindList windowless(otherFindSpec);
    FakeHits source(other, otherFindSpec);
    // The fixture's AddFile is not used here, so the folder has to be announced by hand to get
    // entry 0.
    source.newFolder = true;
    source.Open("/a/x.txt", "");
    ASSERT_TRUE(source.AddFile(windowless));
    HeadlessListBox window;
    // The list had no list box when the hits came; Create must hand over the rows kept so far,
    // folder 0 and file 1.
    windowless.Create(window);
    EXPECT_EQ(window.Rows(), (Rows{0, 1}));
}
