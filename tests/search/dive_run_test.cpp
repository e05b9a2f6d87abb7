// Whole dives over generated folders: what they find, in which order, and how they report.
#include "DiveFixture.h"
#include "core/keyword/KeywordReferences.h"
#include "core/text/StringTable.h"
#include "search/DiveContext.h"
#include "search/DiveIdle.h"
#include "support/SearchLogCapture.h"

#include <algorithm>
#include <filesystem>

namespace {

TEST_F(DiveTest, EmptyFolderCompletesWithNothingFound) {
    EXPECT_TRUE(Dive("abc", "*.txt"));
    std::vector<std::string> log = LogLines();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "FindSpec-> KeyWord: abc  FileType: *.txt  Paths: " + AreaPath());
    EXPECT_EQ(log[1], EndLine(IDS_NOT_FOUND, 0, 0, 0));
    // Spells out the layout that the EndLine helper builds, so that the tests relying on the
    // helper rest on a known text.
    EXPECT_EQ(log[1],
              std::string(" ") + LoadStringText(662) + ": 0 paths - 0 files - 0 lines Found");
    EXPECT_EQ(" " + ports.panes[0], log[1]);
    EXPECT_EQ(ports.panes[5], "abc");
    EXPECT_FALSE(stop.Requested());
}

TEST_F(DiveTest, SpecLineNamesOnePathWithoutSubfolders) {
    // The types are logged in lower case, and the label is "Path" here where a dive with
    // subfolders writes "Paths".
    EXPECT_TRUE(Dive("abc", "*.TXT;*.c", false));
    EXPECT_EQ(LogLines()[0], "FindSpec-> KeyWord: abc  FileType: *.txt;*.c  Path: " + AreaPath());
}

TEST_F(DiveTest, KeywordDiveRecordsFoldersFilesAndLines) {
    Write("a.txt", "foo\nbar foo\n");
    Write("b.txt", "nothing here\n");
    Write("sub/c.txt", "x\nfoo");
    Write("sub/d.doc", "foo");
    EXPECT_TRUE(Dive("foo", "*.txt"));
    EXPECT_EQ(Entries(),
              (std::vector<std::string>{"D " + AreaPath(), "F a.txt", "L 1 foo", "L 2 bar foo",
                                        "D " + AreaPath() + "sub/", "F c.txt", "L 2 foo"}));
    // Only places with hits are counted: 2 folders, 2 files and 3 lines. b.txt was searched
    // without a hit, so it appears in nScanned, which is 3, but not here.
    EXPECT_EQ(LogLines().back(), EndLine(IDS_DIVE_DONE, 2, 2, 3));
    // 12 is the size of "foo\nbar foo\n": 4 bytes for the first line and 8 for the second.
    EXPECT_EQ(list.Array()[1].pFile->sizeLow, 12u); // the walk's directory data
    EXPECT_EQ(list.nScanned, 3);
    EXPECT_EQ(ports.panes[4], "     3");
    EXPECT_EQ(ports.beeps, 1); // fSound
}

TEST_F(DiveTest, KeywordExpressionKeepsOnlyTheDocumentsThatSatisfyIt) {
    COuterExpr compiler;
    CNoKeywords noEntries;
    findSpec.SetKeywordCompiler(compiler, noEntries);
    compiled = &compiler;
    findSpec.fMetaChars = 1;
    Write("both.txt", "foo\nbar\n");
    Write("one.txt", "foo\n");
    // The AND mark is taken from the options rather than written out, so the expression follows
    // whatever mark is set there.
    std::string keyword =
        std::string("foo") + Options().metaChars.GetText(CMetaCharSet::mcAnd).c_str() + "bar";
    EXPECT_TRUE(Dive(keyword.c_str(), "*.txt"));
    // one.txt has a hit for foo, but bar is missing, so its line is not kept and the document
    // counts in neither files nor lines.
    EXPECT_EQ(Entries(),
              (std::vector<std::string>{"D " + AreaPath(), "F both.txt", "L 1 foo", "L 2 bar"}));
    EXPECT_EQ(LogLines().back(), EndLine(IDS_DIVE_DONE, 1, 1, 2));
}

TEST_F(DiveTest, WithoutSubfoldersOnlyTheAreaIsSearched) {
    Write("a.txt", "foo");
    Write("sub/c.txt", "foo");
    EXPECT_TRUE(Dive("foo", "*.txt", false));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"D " + AreaPath(), "F a.txt", "L 1 foo"}));
}

TEST_F(DiveTest, FilesOfAFolderComeBeforeItsSubfoldersTypeByType) {
    for (const char* name :
         {"a/x.txt", "a/y.doc", "a/z.txt", "a/m/n.txt", "b.doc", "c.txt", "k/l.txt"})
        Write(name, "");
    // The order of the types goes before the order of names: c.txt precedes b.doc because *.txt is
    // listed first. The folder a/ is finished, with a/m/ below it, before k/ begins.
    EXPECT_TRUE(Dive("", "*.txt;*.doc"));
    std::string top = AreaPath();
    // Names within a folder and subfolders come in name order.
    EXPECT_EQ(Entries(),
              (std::vector<std::string>{"D " + top, "F c.txt", "F b.doc", "D " + top + "a/",
                                        "F x.txt", "F z.txt", "F y.doc", "D " + top + "a/m/",
                                        "F n.txt", "D " + top + "k/", "F l.txt"}));
}

TEST_F(DiveTest, DiveWithoutKeywordListsTheFiles) {
    Write("a.txt", "foo");
    Write("b.txt", "bar");
    Write("c.doc", "foo");
    // Both flags are set beforehand so that the check after the dive can tell restored values from
    // values left cleared.
    findSpec.fCountLines = 1;
    findSpec.fLineText = 1;
    EXPECT_TRUE(Dive("", "*.txt"));
    std::vector<std::string> entries = Entries();
    // The folder entry stays first; only the files after it are sorted, which leaves their order
    // out of this test.
    std::sort(entries.begin() + 1, entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"D " + AreaPath(), "F a.txt", "F b.txt"}));
    EXPECT_EQ(LogLines().back(), EndLine(IDS_DIVE_DONE, 1, 2, 0));
    EXPECT_EQ(LogLines()[0], "FindSpec-> KeyWord:   FileType: *.txt  Paths: " + AreaPath());
    // Without a keyword the pane shows the type list in its place.
    EXPECT_EQ(ports.panes[5], "*.txt");
    EXPECT_EQ(findSpec.fCountLines, 1); // given back after the dive
    EXPECT_EQ(findSpec.fLineText, 1);
    EXPECT_EQ(rows.GetCount(), 3);
}

TEST_F(DiveTest, EndOfDiveRedrawsAndActivatesTheWindow) {
    Write("a.txt", "hit");
    // Redraw is switched off beforehand, so finding it on afterwards proves that the end of the
    // dive switched it on.
    rows.SetRedraw(false);
    EXPECT_TRUE(Dive("hit", "*.txt"));
    EXPECT_TRUE(rows.IsRedrawOn());
    ASSERT_GE(window.calls.size(), 2u);
    // The window is activated first and updated last, and the check counts from the end because
    // earlier calls may vary.
    EXPECT_EQ(window.calls[window.calls.size() - 2], "activate"); // fToTopWin
    EXPECT_EQ(window.calls.back(), "update");
}

TEST_F(DiveTest, WithoutSoundOrActivationTheEndIsQuiet) {
    Options().fSound = 0;
    Options().fToTopWin = 0;
    EXPECT_TRUE(Dive("abc", "*.txt"));
    EXPECT_EQ(ports.beeps, 0);
    EXPECT_EQ(std::count(window.calls.begin(), window.calls.end(), "activate"), 0);
}

struct StopCase {
    const char* name;
    PumpEvent event;
};

class DiveStopTest : public DiveTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(DiveStopTest, StoppedDiveReportsTheCountersSoFar) {
    for (int i = 0; i < 20; ++i)
        Write("f" + std::to_string(i) + ".txt", "hit\n");
    // The stop command runs while the pump dispatches a message and only asks for the stop.
    ports.onOther = [this] { stop.Request(); };
    // Thirty pump steps without an event let the dive get part of the way. Each of the 20
    // documents has one hit, so a stop in the middle must leave a file count above 0 and below 20.
    for (int i = 0; i < 30; ++i)
        ports.events.push_back(PumpEvent::None);
    ports.events.push_back(GetParam().event);
    EXPECT_FALSE(Dive("hit", "*.txt"));
    EXPECT_TRUE(stop.Requested());
    EXPECT_GT(list.nFiles, 0);
    EXPECT_LT(list.nFiles, 20);
    // The exact stopping place is not fixed, so the end line is compared with the counters the
    // list holds.
    EXPECT_EQ(LogLines().back(), EndLine(IDS_DIVE_STOPPED, list.nPaths, list.nFiles, list.nLines));
    EXPECT_EQ(" " + ports.panes[0], LogLines().back());
}

// Esc reaches the dive as an event of its own, while the stop command arrives as an ordinary
// message whose handler sets the request. Both must end in the same report.
INSTANTIATE_TEST_SUITE_P(ByEscOrStopCommand, DiveStopTest,
                         ::testing::Values(StopCase{"Esc", PumpEvent::Escape},
                                           StopCase{"Stop", PumpEvent::Other}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DiveTest, CloseRequestDuringADiveIsSwallowed) {
    Write("a.txt", "hit");
    // Two close requests in a row are taken from the pump, and the dive still completes with its
    // hit.
    ports.events = {PumpEvent::Close, PumpEvent::Close};
    EXPECT_TRUE(Dive("hit", "*.txt"));
    EXPECT_EQ(list.nLines, 1);
}

TEST_F(DiveTest, LineLimitStopsTheDive) {
    Options().iMaxLines = 2;
    Write("a.txt", "hit\nhit\nhit\nhit\n");
    // Reaching the limit counts as a stop, not as a completed dive: of four hits two are kept, and
    // the end line says stopped.
    EXPECT_FALSE(Dive("hit", "*.txt"));
    EXPECT_EQ(list.nLines, 2);
    EXPECT_EQ(LogLines().back(), EndLine(IDS_DIVE_STOPPED, 1, 1, 2));
    EXPECT_NE(
        std::find(LogLines().begin(), LogLines().end(), std::string(" ") + LoadStringText(654)),
        LogLines().end());
}

// The document whose reading fails is left out and named in the log; the dive goes on with
// the next one and completes.
TEST_F(DiveTest, ReadErrorInTheMiddleOfADocumentSkipsItAndTheDiveGoesOn) {
    Options().iThreads = 1; // the fault is in the dive's own reading
    Options().iReadSize = 1024;
    Write("a.txt", std::string(3000, 'x') + "hit");
    Write("b.txt", std::string(3000, 'x') + "hit");
    dive.failingRead = 2; // inside whichever document comes first
    EXPECT_TRUE(Dive("hit", "*.txt"));
    std::vector<std::string> log = LogLines();
    ASSERT_EQ(log.size(), 3u);
    std::string why = std::string(" (") + LoadStringText(IDS_READ_ERROR);
    // The fault hits whichever document is read first, so either name is accepted. The other one
    // then supplies the single file and line of the end line.
    bool namesA = log[1].rfind(" " + AreaPath() + "a.txt" + why, 0) == 0;
    bool namesB = log[1].rfind(" " + AreaPath() + "b.txt" + why, 0) == 0;
    EXPECT_TRUE(namesA || namesB) << log[1];
    EXPECT_EQ(log[2], EndLine(IDS_DIVE_DONE, 1, 1, 1));
    // The failed document must not stay open when the dive moves on.
    EXPECT_FALSE(dive.search.File().IsOpen());
    EXPECT_EQ(dive.search.readErrors, 1);
    // With the fault switched off, a second run over the same object shows that the error count is
    // reset.
    dive.failingRead = 0;
    EXPECT_TRUE(Dive("hit", "*.txt"));
    EXPECT_EQ(dive.search.readErrors, 0); // each run starts afresh
}

TEST_F(DiveTest, RunningOutOfMemoryStopsTheDiveWithItsMessage) {
    Write("a.txt", "");
    dive.memoryOut = true;
    // Error display is on, so the message appears in a box as well as in the log.
    Options().fNoErrDsp = 0;
    EXPECT_FALSE(Dive("", "*.txt"));
    EXPECT_EQ(CountBoxes(IDS_LIST_MEMORY_FULL), 1);
    std::vector<std::string> log = LogLines();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1], std::string(" ") + LoadStringText(IDS_LIST_MEMORY_FULL));
    // Memory runs out before the first entry is recorded, so the counters are all still 0.
    EXPECT_EQ(log[2], EndLine(IDS_DIVE_STOPPED, 0, 0, 0));
}

TEST_F(DiveTest, ReadBufferRefusedWhenNotLargerThanThePreparation) {
    list.log.strLog = "earlier\r\n";
    // Prepare and Run are called directly here, and Prepare has to come first. The earlier log
    // line surviving shows that the refusal comes before the log is started anew.
    ASSERT_TRUE(dive.Prepare(AreaPath().c_str(), "*.txt", true, false));
    EXPECT_FALSE(dive.Run(DiveContext{stop, Options(), boxes}, nullptr, 1, 1).Started());
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"earlier"})); // no report
    EXPECT_TRUE(ports.boxes.empty());
}

TEST_F(DiveTest, NamesWithoutProgramFormReachTheDivesLog) {
    SearchLogCapture outside; // the dive's log takes the lines while it runs
    Write("ok.txt", "hit");
    // The byte FF makes the name invalid as UTF-8, so the walk passes it over and logs it as the
    // middle one of three lines.
    Write("bad\xff.txt", "hit");
    EXPECT_TRUE(Dive("hit", "*.txt"));
    std::vector<std::string> log = LogLines();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_NE(log[1].find("bad"), std::string::npos) << log[1];
    EXPECT_TRUE(outside.lines.empty());
}

TEST_F(DiveTest, FoldersReachedThroughLinksAreNotEntered) {
    Write("sub/x.txt", "hit");
    std::filesystem::create_directory_symlink(area.path() / "sub", area.path() / "link");
    EXPECT_TRUE(Dive("hit", "*.txt"));
    // If the link were entered, x.txt would appear a second time under link/. The area itself has
    // no entry because no document is listed directly in it.
    EXPECT_EQ(Entries(),
              (std::vector<std::string>{"D " + AreaPath() + "sub/", "F x.txt", "L 1 hit"}));
}

TEST_F(DiveTest, NamesKeepTheirCase) {
    Write("Sub/ReadMe.TXT", "Hit");
    // The lower case keyword and type match "Hit" and ".TXT", so case is ignored for matching
    // while the entries keep the spelling on disk.
    EXPECT_TRUE(Dive("hit", "*.txt"));
    EXPECT_EQ(Entries(),
              (std::vector<std::string>{"D " + AreaPath() + "Sub/", "F ReadMe.TXT", "L 1 Hit"}));
}

TEST_F(DiveTest, EachDiveStartsAfresh) {
    Write("a.txt", "hit");
    EXPECT_TRUE(Dive("hit", "*.txt"));
    EXPECT_TRUE(Dive("hit", "*.txt"));
    // Three entries are one run's folder, file and line; entries added to those of the first run
    // would make six. The log likewise has just one condition line and one end line.
    EXPECT_EQ(Entries().size(), 3u);
    EXPECT_EQ(LogLines().size(), 2u);
    EXPECT_EQ(list.nScanned, 1);
}

} // namespace
