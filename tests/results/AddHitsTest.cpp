/*
 * Checks how hits turn into entries of the result list: a folder, then a file in it, then the
 * lines of that file. Entries go into the list at once or, with amHold, wait in the collector
 * until Commit shows them for a nonzero result or drops them for zero. Release takes back a single
 * held hit before that. The tests compare the array with the counters, panes, rows and message
 * boxes, which have to agree with it.
 */
#include "ResultsFixture.h"
#include "core/text/StringTable.h"

#include <string>
#include <vector>

namespace {

std::string Repeat(int n, char c) {
    return std::string(static_cast<size_t>(n), c);
}

} // namespace

TEST_F(ResultsTest, AFileHitRecordsItsFolderFirstAndTheFindRecord) {
    hits.record.attributes = 0x21;
    hits.record.lastWriteTime = FileTime{1000000};
    hits.record.sizeHigh = 1;
    hits.record.sizeLow = 42;
    ASSERT_TRUE(AddFile("/docs/sub/a.txt"));
    ASSERT_EQ(Array().GetSize(), 2);
    // The path is split at its last slash: the folder entry keeps the slash and the file entry has
    // the bare name.
    EXPECT_STREQ(Array()[0].pFile->path, "/docs/sub/");
    EXPECT_EQ(Array()[0].nLineOrOpen, 1);
    EXPECT_EQ(Array()[0].nPosOrRank, -1);
    const CDFileExp& file = *Array()[1].pFile;
    EXPECT_STREQ(file.path, "a.txt");
    EXPECT_EQ(file.attributes, 0x21u);
    EXPECT_EQ(file.lastWrite, 1000000);
    EXPECT_EQ(file.sizeHigh, 1u);
    EXPECT_EQ(file.sizeLow, 42u);
    // The panes show counts padded on the left, to three places for folders, four for files and
    // five for lines.
    EXPECT_EQ(ports.panes[1], "  1");
    EXPECT_EQ(ports.panes[2], "   1");
    ASSERT_TRUE(AddFile("/docs/sub/b.txt")); // the folder is listed once
    EXPECT_EQ(Array().GetSize(), 3);
    EXPECT_EQ(ports.panes[1], "  1");
}

TEST_F(ResultsTest, AnArchiveMemberIsListedByItsChains) {
    for (int noKeyword : {0, 1}) {
        findSpec.fNoKeyword = noKeyword;
        // The list is emptied in each round; otherwise entries 0 and 1 would still be those of the
        // round before.
        ResetResults();
        hits.newFolder = true;
        hits.inArchive = true;
        hits.baseFolder = "/arc";
        hits.nameChain = "foo.lzh;docs/a.txt";
        hits.fileChain = "/work/foo.lzh/docs/a.txt";
        hits.Open("/work/foo.lzh/docs/a.txt", "");
        ASSERT_TRUE(hits.AddFile(list));
        EXPECT_STREQ(Array()[0].pFile->path, "/arc/");
        EXPECT_STREQ(Array()[1].pFile->path, "foo.lzh;docs/a.txt");
        // The full chain is kept as the entry's text when fNoKeyword is 0; otherwise the text
        // stays empty.
        EXPECT_STREQ(*Array()[1].pText, noKeyword ? "" : "/work/foo.lzh/docs/a.txt");
    }
}

TEST_F(ResultsTest, TwoHitsOnOneLineAreOneEntryOnlyWithLineNumbers) {
    for (int countLines : {1, 0}) {
        findSpec.fCountLines = countLines;
        ResetResults();
        AddFileWithHits("/a/x.txt", "hit and hit\n", "hit");
        // With line numbers the second hit falls on a line already listed, giving folder, file and
        // one line. Without them each hit has a text of its own, giving four entries.
        EXPECT_EQ(list.nLines, countLines ? 1 : 2) << countLines;
        EXPECT_EQ(Array().GetSize(), countLines ? 3 : 4) << countLines;
    }
}

TEST_F(ResultsTest, TheSameLineNumberInAnotherFileIsANewEntry) {
    AddFileWithHits("/a/x.txt", "hit\n", "hit");
    AddFileWithHits("/a/y.txt", "hit\n", "hit");
    EXPECT_EQ(list.nLines, 2);
}

TEST_F(ResultsTest, LineTexts) {
    struct Case {
        const char* name;
        int countLines;
        std::string text;
        int hit;
        std::string expected;
    };
    const std::string kana = "\x82\xA0"; // a double-byte character
    // With line numbers the text is the whole line around the hit, up to 128 bytes; without them
    // it starts at the hit and takes up to 127. A character that would cross the limit is left out
    // whole: 127 + 2 is 129, so 127 bytes stay, while 125 + 2 is exactly 127 and fits. Tabs become
    // blanks, other control bytes dots.
    for (const Case& c : std::vector<Case>{
             {"line cut at 128", 1, Repeat(200, 'a'), 150, Repeat(128, 'a')},
             {"line keeps a character whole", 1, Repeat(127, 'a') + kana + "b", 0,
              Repeat(127, 'a')},
             {"line ends at its break", 1, "ab\r\ncd", 0, "ab"},
             {"line starts at the line start", 1, "one\ntwo hit\n", 8, "two hit"},
             {"hit text cut at 127", 0, Repeat(200, 'a'), 0, Repeat(127, 'a')},
             {"hit text keeps a character whole", 0, Repeat(126, 'a') + kana + "b", 0,
              Repeat(126, 'a')},
             {"hit text with a character at the end", 0, Repeat(125, 'a') + kana + "b", 0,
              Repeat(125, 'a') + kana},
             {"hit text ends with the buffer", 0, "xyz", 1, "yz"},
             {"tabs and control bytes", 1,
              "a\tb\x01"
              "c",
              0, "a b.c"},
             {"hit text runs over line breaks", 0, "a\r\nb", 0, "a..b"},
         }) {
        findSpec.fCountLines = c.countLines;
        ResetResults();
        ASSERT_TRUE(AddFile("/a/x.txt", c.text));
        ASSERT_TRUE(AddLine(c.hit));
        EXPECT_EQ(std::string(*Array()[2].pText), c.expected) << c.name;
    }
}

TEST_F(ResultsTest, LineNumbersAndPositions) {
    AddFileWithHits("/a/x.txt", "one\ntwo\nthree hit\n", "hit");
    EXPECT_EQ(Array()[2].nLineOrOpen, 3);
    // Positions count from 0 at the start of the file: 4 bytes for each of the first two lines and
    // 6 for "three " make 14. Line numbers count from 1.
    EXPECT_EQ(Array()[2].nPosOrRank, 14);
    // An empty path is what marks an entry as a line.
    EXPECT_TRUE(Array()[2].pFile->path.IsEmpty());
    EXPECT_EQ(ports.panes[3], "    1");
}

TEST_F(ResultsTest, TheLineAfterTheLimitIsRefusedWithOneMessage) {
    struct Case {
        bool diving;
        int noErrDsp;
        int boxes;
        bool logged;
    };
    // Outside a dive the box appears even with fNoErrDsp set, and nothing is logged. In a dive the
    // message is logged either way, and fNoErrDsp decides whether a box comes as well.
    for (const Case& c :
         std::vector<Case>{{false, 1, 1, false}, {true, 1, 0, true}, {true, 0, 1, true}}) {
        ResetResults();
        list.log.Clear();
        ports.boxes.clear();
        Options().iMaxLines = 50;
        Options().fNoErrDsp = c.noErrDsp;
        list.SetDiveObserver(c.diving ? &boxes : nullptr);
        std::string text;
        for (int i = 0; i < 60; ++i)
            text += "hit\n";
        ASSERT_TRUE(AddFile("/a/x.txt", text));
        bool refused = false;
        // Each line takes 4 bytes, so line * 4 is its start. The loop ends at the first refusal,
        // which is the 51st line.
        for (int line = 0; line < 60 && !refused; ++line)
            refused = !AddLine(line * 4);
        EXPECT_TRUE(refused);
        EXPECT_EQ(list.nLines, 50);
        EXPECT_EQ(ports.panes[3], "   50");
        EXPECT_EQ(Array().GetSize(), 52); // folder, file, 50 lines
        EXPECT_EQ(CountBoxes(654), c.boxes);
        EXPECT_EQ(std::string(list.log.strLog).find(LoadStringText(654)) != std::string::npos,
                  c.logged);
    }
}

TEST_F(ResultsTest, AFailedExpressionLeavesNothingAndTheFolderComesWithTheNextFile) {
    list.SetDiveObserver(&boxes);
    ASSERT_TRUE(AddFile("/a/x.txt", "hit hit\nhit\n", amHold));
    ASSERT_TRUE(AddLine(0, amHold));
    ASSERT_TRUE(AddLine(8, amHold));
    EXPECT_EQ(Array().GetSize(), 0); // held by the collector until the commit
    EXPECT_EQ(hits.Value().hits.size(), 2u);
    // Zero drops what is held but still returns true: an expression that fails is no reason to
    // stop the dive.
    EXPECT_TRUE(hits.Commit(list, 0));
    EXPECT_EQ(Array().GetSize(), 0);
    EXPECT_EQ(list.Taker().nPending, 0);
    EXPECT_EQ(list.nPaths + list.nFiles + list.nLines, 0);
    EXPECT_EQ(rows.GetCount(), 0);

    ASSERT_TRUE(AddFile("/a/y.txt", "hit\n", amHold));
    ASSERT_TRUE(AddLine(0, amHold));
    EXPECT_TRUE(hits.Commit(list, 1));
    // The folder was dropped together with x.txt, so it has to come now: entry 0 is the folder, 1
    // the file, 2 the line.
    EXPECT_EQ(RowEntries(), (std::vector<int>{0, 1, 2}));
    EXPECT_STREQ(Array()[1].pFile->path, "y.txt");
    EXPECT_EQ(list.nPaths, 1);
    EXPECT_EQ(list.nFiles, 1);
    EXPECT_EQ(list.nLines, 1);
    ASSERT_TRUE(AddFile("/a/z.txt", "hit\n", amHold)); // the folder is shown once
    ASSERT_TRUE(AddLine(0, amHold));
    EXPECT_TRUE(hits.Commit(list, 1));
    EXPECT_EQ(list.nPaths, 1);
    EXPECT_EQ(Array().GetSize(), 5);
}

TEST_F(ResultsTest, ReleasingAHeldLineTakesBackOnlyThatLine) {
    list.SetDiveObserver(&boxes);
    ASSERT_TRUE(AddFile("/a/x.txt", "hit\nhit\nhit\n", amHold));
    for (int pos : {0, 4, 8})
        ASSERT_TRUE(AddLine(pos, amHold));
    hits.Release(4);
    EXPECT_TRUE(hits.Commit(list, 1));
    EXPECT_EQ(Array().GetSize(), 4);
    EXPECT_EQ(Array()[2].nLineOrOpen, 1);
    EXPECT_EQ(Array()[3].nLineOrOpen, 3);
    EXPECT_EQ(list.nLines, 2);
}

// A line held by two hits stays while one of them still holds it.
TEST_F(ResultsTest, ALineHeldTwiceStaysUntilBothHitsAreReleased) {
    list.SetDiveObserver(&boxes);
    ASSERT_TRUE(AddFile("/a/x.txt", "hit hit\n", amHold));
    ASSERT_TRUE(AddLine(0, amHold));
    ASSERT_TRUE(AddLine(4, amHold));
    hits.Release(4);
    EXPECT_TRUE(hits.Commit(list, 1));
    EXPECT_EQ(list.nLines, 1);

    ASSERT_TRUE(AddFile("/a/y.txt", "hit hit\n", amHold));
    ASSERT_TRUE(AddLine(0, amHold));
    ASSERT_TRUE(AddLine(4, amHold));
    hits.Release(0);
    hits.Release(4);
    EXPECT_TRUE(hits.Commit(list, 1));
    // The second file lost its only line, yet the file itself is shown: the line count stays at 1
    // while the file count rises to 2.
    EXPECT_EQ(list.nLines, 1);
    EXPECT_EQ(list.nFiles, 2);
}

// A line of a file is listed once, whatever order its hits come in; another file, even of
// the same name, starts with none listed.
TEST_F(ResultsTest, ALineIsListedOncePerFileWhateverTheOrderOfItsHits) {
    list.SetDiveObserver(&boxes);
    ASSERT_TRUE(AddFile("/a/x.txt", "x a\ny b\n", amHold));
    for (int pos : {0, 4, 2})
        ASSERT_TRUE(AddLine(pos, amHold));
    EXPECT_TRUE(hits.Commit(list, 1));
    EXPECT_EQ(list.nLines, 2);
    ASSERT_TRUE(AddFile("/a/x.txt", "x a\ny b\n", amHold));
    ASSERT_TRUE(AddLine(4, amHold));
    EXPECT_TRUE(hits.Commit(list, 1));
    EXPECT_EQ(list.nLines, 3);
}

// The list runs no messages: an Esc waiting in the queue is the dive's to take at its next
// check, after every held entry is shown.
TEST_F(ResultsTest, ACommitShowsEveryHeldEntryWithoutTouchingTheQueue) {
    list.SetDiveObserver(&boxes);
    ASSERT_TRUE(AddFile("/a/x.txt", "hit\nhit\nhit\n", amHold));
    for (int pos : {0, 4, 8})
        ASSERT_TRUE(AddLine(pos, amHold));
    ports.events = {PumpEvent::Escape};
    EXPECT_TRUE(hits.Commit(list, 1));
    EXPECT_EQ(ports.events.size(), 1u);
    EXPECT_EQ(RowEntries(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(list.Taker().nPending, 0);
    EXPECT_EQ(list.nLines, 3);
    EXPECT_EQ(list.Taker().bCommitting, 0);
}

TEST_F(ResultsTest, ARefusedRowStopsTheDive) {
    list.SetDiveObserver(&boxes);
    Options().fNoErrDsp = 0;
    // The one row goes to the folder, so it is the file's row that is refused, and AddFile has to
    // report that.
    rows.SetRowLimit(1);
    EXPECT_FALSE(AddFile("/a/x.txt"));
    EXPECT_EQ(CountBoxes(629), 1);
}

TEST_F(ResultsTest, ResetResultsStartsAfresh) {
    AddStandardSet();
    list.AddScanned();
    Array().nSortMode = smName;
    // This and the sort mode are set to other values first, so that the checks below show the
    // reset putting them back.
    list.assocProbe.SetPath("other.doc");
    list.ResetResults();
    EXPECT_EQ(Array().GetSize(), 0);
    // The array is empty but has room again for at least its first 4096 entries.
    EXPECT_GE(Array().nMaxSize, 4096u);
    EXPECT_EQ(rows.GetCount(), 0);
    EXPECT_EQ(list.nScanned + list.nPaths + list.nFiles + list.nLines, 0);
    EXPECT_EQ(Array().nSortMode, smNone);
    EXPECT_EQ(list.Taker().nLastLine, -1);
    EXPECT_STREQ(list.assocProbe.path, "readme.txt");
}
