/*
 * Checks how a document of search results is written to a tag file and read back, down to single
 * bytes, and what remains when a file is refused. The fixture ties a document to a search
 * specification and a headless list box; tests fill it through Add, turn it into bytes with Store
 * and feed bytes back with Load, or go through real files in a temporary folder. Expected bytes
 * are put together by hand, so an error shared by writer and reader would still show. Later tests
 * cover opening rows, leftover temporaries, names and messages.
 */
#include "document/TagDocument.h"

#include "core/text/CDStream.h"
#include "core/text/ReasonText.h"
#include "core/text/StringTable.h"
#include "files/CDFileExp.h"
#include "files/FolderUtil.h"
#include "platform/ProfileFile.h"
#include "results/CFindList.h"
#include "results/HeadlessListBox.h"
#include "search/FindSpec.h"
#include "settings/Options.h"
#include "support/FakePorts.h"
#include "support/FifoDeadline.h"
#include "support/FileBytes.h"
#include "support/RecordingPrograms.h"
#include "support/ScopedEnv.h"
#include "support/Sjis.h"
#include "support/TempDir.h"

#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// Low byte first, so 170 becomes AA 00. Written without the stream class, to keep the expected
// bytes independent of the code under test.
void Put16(Bytes& out, uint16_t v) {
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}
void Put32(Bytes& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
// A length below 255 fits in one byte before the text. Longer texts use other prefixes, which have
// a test of their own.
void PutText(Bytes& out, const std::string& text) {
    out.push_back(static_cast<unsigned char>(text.size())); // short texts only
    out.insert(out.end(), text.begin(), text.end());
}

// The order of the members matters: the specification and the list box are declared before the
// document that refers to them, so they are destroyed after it. The global options are copied at
// the start and restored at the end, which lets a test change the editor freely.
class TagDocumentTest : public ::testing::Test {
protected:
    TagDocumentTest()
        : profile(CProfileFile::Open(temp.str() + "/zolvane.INI")), findSpec(profile),
          saved(Options()) {
        doc.List().Create(rows);
        findSpec.strKeyword = "abc";
        // The prepared type and area texts are set here directly, without running the preparation
        // of a search. They are the ones that appear in the stored specification block.
        findSpec.preparedTypes.SetText("*.txt");
        findSpec.preparedArea.SetPath("/d/");
        findSpec.fSubDir = 1;
        findSpec.fNoKeyword = 0;
        findSpec.fArc = 1;
    }
    ~TagDocumentTest() override { Options() = saved; }

    // Folder and file rows have a path, 1 for open and -1 for rank. A line row has an empty path,
    // its text, the line number and the position of the hit. The file and text objects live until
    // this function returns, so the list must have taken its own copies by then.
    void Add(const char* path, const char* text, int32_t lineOrOpen, int32_t posOrRank,
             uint32_t attributes = 0, int32_t time = 0, uint32_t sizeLow = 0) {
        CDFileExp file(path);
        file.attributes = attributes;
        file.lastWrite = time;
        file.sizeLow = sizeLow;
        CDString hit(text);
        ListEntry entry{&file, &hit, lineOrOpen, posOrRank};
        ASSERT_GE(doc.List().AddEntry(entry), 0);
    }
    // /d/ with a.txt (line 3) and b.txt (line 1).
    void AddSmallSet() {
        CFindList& list = doc.List();
        Add("/d/", "", 1, -1);
        Add("a.txt", "", 1, -1, 32, 1000, 5);
        Add("", "xy", 3, 7);
        Add("b.txt", "", 1, -1, 33, 2000, 9);
        Add("", "zz", 1, 0);
        // The counters are set by hand to match the rows. They are stored as numbers of their own,
        // apart from the count of entries, which is 5 here.
        list.nScanned = 4;
        list.nPaths = 1;
        list.nFiles = 2;
        list.nLines = 2;
        list.log.AppendLine("log", true);
    }
    Bytes Store() {
        Bytes bytes;
        CDStream ar(bytes, CDStream::store);
        doc.Serialize(ar);
        return bytes;
    }
    // Loads into the document; false when the load failed.
    bool Load(Bytes bytes) {
        // The bytes come by value because the stream works on a buffer it may change. Just the
        // stream's own exception counts as a failed load; any other would escape and fail the
        // test.
        CDStream ar(bytes, CDStream::load);
        try {
            doc.Serialize(ar);
        } catch (const CDStreamException&) {
            return false;
        }
        return true;
    }
    std::vector<int> Rows() const { return rows.Rows(); }
    // Counts the boxes with the message for an unknown version, so a test can compare before and
    // after while other boxes are present.
    int Boxes660() const {
        int n = 0;
        for (const ShownBox& box : ports.boxes)
            n += box.text == LoadStringText(660) ? 1 : 0;
        return n;
    }
    void ExpectEmptyResults() {
        CFindList& list = doc.List();
        EXPECT_EQ(list.Array().GetSize(), 0);
        EXPECT_TRUE(Rows().empty());
        EXPECT_EQ(list.nScanned + list.nPaths + list.nFiles + list.nLines, 0);
        EXPECT_TRUE(list.log.strLog.IsEmpty());
    }

    TempDir temp;
    CProfileFile& profile;
    FindSpec findSpec;
    FakePorts ports;
    HeadlessListBox rows{1000};
    CZolvaneDoc doc{findSpec};
    COptions saved;
};

// The FindSpec block of the fixture: abc, *.txt, /d/, 1, 0, 1.
void PutSpecBlock(Bytes& out) {
    // Twenty bytes: 4, 6 and 4 for the three texts with their length bytes, then three 16-bit
    // flags for subfolders, no keyword and archives.
    PutText(out, "abc");
    PutText(out, "*.txt");
    PutText(out, "/d/");
    Put16(out, 1);
    Put16(out, 0);
    Put16(out, 1);
}

TEST_F(TagDocumentTest, EmptySetIsVersionZeroCountersLogAndFindSpec) {
    Bytes expected;
    // The version comes first, then five 32-bit zeros: the four counters and the number of
    // entries. The empty log is a single zero byte.
    Put16(expected, 170);
    for (int i = 0; i < 5; ++i)
        Put32(expected, 0);
    PutText(expected, "");
    PutSpecBlock(expected);
    EXPECT_EQ(Store(), expected);
}

TEST_F(TagDocumentTest, SmallSetBytesFollowTheLayout) {
    AddSmallSet();
    Bytes expected;
    Put16(expected, 170);
    // The order in the file is scanned, paths, files, lines, which gives 4, 1, 2, 2; the number of
    // entries follows.
    for (uint32_t counter : {4u, 1u, 2u, 2u})
        Put32(expected, counter);
    Put32(expected, 5);
    // Writes one entry as the file holds it: path, attributes, time, a word that is 0 here, the
    // low part of the size, text, and the two numbers. A rank of -1 appears as 0xFFFFFFFF.
    auto entry = [&](const char* path, uint32_t attr, uint32_t time, uint32_t size,
                     const char* text, uint32_t lineOrOpen, uint32_t posOrRank) {
        PutText(expected, path);
        Put32(expected, attr);
        Put32(expected, time);
        Put32(expected, 0);
        Put32(expected, size);
        PutText(expected, text);
        Put32(expected, lineOrOpen);
        Put32(expected, posOrRank);
    };
    entry("/d/", 0, 0, 0, "", 1, 0xFFFFFFFF);
    entry("a.txt", 32, 1000, 5, "", 1, 0xFFFFFFFF);
    entry("", 0, 0, 0, "xy", 3, 7);
    entry("b.txt", 33, 2000, 9, "", 1, 0xFFFFFFFF);
    entry("", 0, 0, 0, "zz", 1, 0);
    // The log line gains a leading blank and CR LF when it is appended, and is stored in that
    // form.
    PutText(expected, " log\r\n");
    PutSpecBlock(expected);
    EXPECT_EQ(Store(), expected);
}

TEST_F(TagDocumentTest, CountedStringPrefixesChangeAt255AndAtTheWordLimit) {
    // With no entries the log text begins right after the fixed part, at byte 22, so its prefix
    // can be read at a known place.
    const std::size_t logOffset = 2 + 5 * 4; // version, counters, entry count
    struct Case {
        std::size_t length;
        Bytes prefix;
    };
    // One byte serves up to 254. FF announces a 16-bit length, so 255 becomes FF FF 00. The words
    // FFFE and FFFF are not usable as lengths, so from 0xFFFE on the word FFFF announces a 32-bit
    // length.
    const Case cases[] = {
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        doc.List().log.strLog = std::string(c.length, 'x').c_str();
        Bytes bytes = Store();
        Bytes prefix(bytes.begin() + logOffset, bytes.begin() + logOffset + c.prefix.size());
        EXPECT_EQ(prefix, c.prefix) << c.length;
        EXPECT_EQ(bytes[logOffset + c.prefix.size()], 'x');
        // The fixed part, the prefix, the text and the 20 bytes of the specification block: for
        // 254 characters 22 + 1 + 254 + 20 = 297.
        EXPECT_EQ(bytes.size(), logOffset + c.prefix.size() + c.length + 4 + 6 + 4 + 6);
    }
}

TEST_F(TagDocumentTest, ReadersAcceptVersions151To170) {
    AddSmallSet();
    Bytes stored = Store();
    struct Case {
        uint16_t version;
        bool accepted;
    };
    for (Case c : {Case{150, false}, Case{151, true}, Case{170, true}, Case{171, false},
                   Case{0, false}, Case{0xFFFF, false}}) {
        Bytes bytes = stored;
        // The version is patched into otherwise valid bytes, so nothing but the number can cause a
        // refusal.
        bytes[0] = static_cast<unsigned char>(c.version);
        bytes[1] = static_cast<unsigned char>(c.version >> 8);
        doc.List().ResetResults();
        Add("/old/", "", 1, -1); // the results shown before the load
        // Boxes add up over the cases, so the check is on the difference.
        int boxesBefore = Boxes660();
        EXPECT_EQ(Load(bytes), c.accepted) << c.version;
        if (c.accepted) {
            EXPECT_EQ(doc.List().Array().GetSize(), 5);
            EXPECT_EQ(Boxes660(), boxesBefore);
        } else {
            // A wrong version is noticed before the old results are cleared, so the row shown
            // earlier remains. Damage found later in the file empties the list instead, as the
            // truncation test shows.
            EXPECT_EQ(Boxes660(), boxesBefore + 1) << c.version;
            ASSERT_EQ(doc.List().Array().GetSize(), 1); // untouched
            EXPECT_STREQ(doc.List().Array()[0].pFile->path, "/old/");
        }
    }
    EXPECT_GT(ports.beeps, 0);
}

TEST_F(TagDocumentTest, LoadingShowsCountersStoredOrderAndTheHistory) {
    AddSmallSet();
    // Sorted before storing, so the file holds b.txt first. The loaded list keeps that order and
    // reports no sort mode, since it was not sorted after loading.
    doc.List().SortResults(smDate); // b.txt (newer) before a.txt
    Bytes bytes = Store();
    doc.List().ResetResults();
    findSpec.strKeyword = "other";
    // Emptied so that the texts checked below come from the load. The panes are padded to widths 3
    // to 6 and show paths, files, lines and scanned, in another order than the file.
    ports.panes.clear();
    ASSERT_TRUE(Load(bytes));
    EXPECT_EQ(ports.panes[1], "  1");
    EXPECT_EQ(ports.panes[2], "   2");
    EXPECT_EQ(ports.panes[3], "    2");
    EXPECT_EQ(ports.panes[4], "     4");
    EXPECT_EQ(Rows(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(doc.List().Array().nSortMode, smNone);
    EXPECT_STREQ(findSpec.strKeyword, "abc");
    EXPECT_STREQ(findSpec.keywordHistory[0], "abc");
    EXPECT_STREQ(findSpec.areaHistory[0], "/d/");
    EXPECT_STREQ(doc.List().log.strLog, " log\r\n");
}

TEST_F(TagDocumentTest, EveryTruncationFailsWithAnEmptySetAndTheFindSpecKept) {
    AddSmallSet();
    Bytes stored = Store();
    // From two bytes on the version is complete and valid, so the load has gone past the point
    // where old results are kept. The last cut drops one byte of the final flag, and even then
    // nothing of the specification may be taken over.
    for (std::size_t cut = 2; cut < stored.size(); ++cut) {
        // The failed load of the round before emptied the list, so a row is added again to make
        // the emptying visible.
        Add("/old/", "", 1, -1);
        findSpec.strKeyword = "kept";
        EXPECT_FALSE(Load(Bytes(stored.begin(), stored.begin() + cut))) << cut;
        ExpectEmptyResults();
        EXPECT_STREQ(findSpec.strKeyword, "kept") << cut;
    }
}

TEST_F(TagDocumentTest, LyingCountsAndLengthsFailWithoutAllocatingForThem) {
    struct Case {
        const char* name;
        Bytes tail; // after the version and the four counters
    };
    Bytes hugeCount;
    // Announces more entries than the file could hold. One entry with empty texts takes 26 bytes,
    // so the padding ends after two of them and the read must fail there.
    Put32(hugeCount, 0xFFFFFFFF);
    Bytes hugePath;
    Put32(hugePath, 1);
    // One entry whose path claims a 32-bit length of 0x7FFFFFF0, reached through the two escapes
    // FF and FFFF.
    hugePath.insert(hugePath.end(), {0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0x7F});
    Bytes badWord;
    Put32(badWord, 1);
    // The word FFFE after FF is not a length and must be refused as such.
    badWord.insert(badWord.end(), {0xFF, 0xFE, 0xFF});
    Bytes zeroInText;
    Put32(zeroInText, 0);
    // A log of two characters, the second of them zero, which a zero-terminated string could not
    // hold in full.
    zeroInText.insert(zeroInText.end(), {0x02, 'a', 0x00});
    for (const Case& c : {Case{"count", hugeCount}, Case{"path length", hugePath},
                          Case{"0xFFFE", badWord}, Case{"zero byte", zeroInText}}) {
        Bytes bytes;
        Put16(bytes, 170);
        for (int i = 0; i < 4; ++i)
            Put32(bytes, 1);
        bytes.insert(bytes.end(), c.tail.begin(), c.tail.end());
        // Zeros are added so that the short cases do not fail merely by running out of data right
        // after the bad value.
        bytes.resize(bytes.size() + 64, 0);
        EXPECT_FALSE(Load(bytes)) << c.name;
        ExpectEmptyResults();
    }
}

TEST_F(TagDocumentTest, FileRoundTripKeepsEntriesAndTakesThePath) {
    AddSmallSet();
    std::string path = temp.str() + "/r.tax";
    ASSERT_TRUE(doc.OnSaveDocument(path.c_str()).Succeeded());
    EXPECT_TRUE(doc.GetPathName().IsEmpty()); // saving alone does not rename the document
    // The file must equal the bytes from memory, so nothing stands before or after the serialized
    // document.
    Bytes stored = Store();
    std::string onDisk = ReadBytes(path);
    EXPECT_EQ(Bytes(onDisk.begin(), onDisk.end()), stored);

    doc.List().ResetResults();
    TagFileResult result = doc.OnOpenDocument(path.c_str());
    ASSERT_TRUE(result.Succeeded());
    EXPECT_STREQ(doc.GetPathName(), path.c_str());
    EXPECT_EQ(Store(), stored);
}

TEST_F(TagDocumentTest, OpeningReportsWhatWentWrongAndLeavesTheDocumentUntitled) {
    // A name is set first to show that a failed opening takes it away, so a later save cannot go
    // to a file that was not loaded.
    doc.SetPathName("/somewhere/x.tax");
    EXPECT_EQ(doc.OnOpenDocument((temp.str() + "/missing.tax").c_str()).status,
              TagFileResult::cannotOpen);
    EXPECT_TRUE(doc.GetPathName().IsEmpty());

    // The version 170 and a single byte of the first counter: accepted as a version, then cut
    // short. The length is given because the text contains a zero byte.
    temp.Write("short.tax", std::string("\xAA\x00\x01", 3));
    EXPECT_EQ(doc.OnOpenDocument((temp.str() + "/short.tax").c_str()).status,
              TagFileResult::badFormat);
    // 0x96 is 150, one below the oldest version accepted. The zeros behind it rule out a failure
    // through missing data.
    temp.Write("old.tax", std::string("\x96\x00", 2) + std::string(40, '\0'));
    EXPECT_EQ(doc.OnOpenDocument((temp.str() + "/old.tax").c_str()).status,
              TagFileResult::badVersion);
    EXPECT_EQ(Boxes660(), 1);

    std::string fifo = temp.str() + "/fifo.tax";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Opening a pipe for reading normally waits until someone opens it for writing. The deadline
    // keeps the test from hanging and tells whether the document did wait; a pipe must be refused
    // at once as not a regular file.
    FifoDeadline deadline(fifo);
    TagFileResult refused = doc.OnOpenDocument(fifo.c_str());
    EXPECT_FALSE(deadline.Finish()) << "waited for a writer";
    EXPECT_EQ(refused.status, TagFileResult::cannotOpen);
    EXPECT_EQ(ReasonText(refused.Why("f")), std::string(LoadStringText(IDS_TAG_CANNOT_OPEN)) +
                                                "f: " + LoadStringText(IDS_NOT_REGULAR_FILE));
}

struct RelativeCase {
    const char* name;
    const char* folder; // the folder row, none when null
    const char* file;
    const char* copies; // the file's chain of copies
};

// A result set whose rows would hand a program a relative path is refused when it is read:
// a file row without a folder row above it, a relative folder, a relative copy. A row named
// "+:!touch PWNED" opened in vi at line 5 would otherwise run the command. Nothing of the
// refused file is shown, so opening a row afterwards starts nothing.
TEST_F(TagDocumentTest, RelativePathsAreRefusedAtLoadAndNothingIsStarted) {
    RecordingPrograms programs;
    programs.executables["vim"] = "/usr/bin/vim";
    Options().Editer = "vim";
    Options().ExeParam = {"vim +"};
    for (const RelativeCase& c : std::vector<RelativeCase>{
             {"a file with no folder row", nullptr, "+:!touch PWNED", ""},
             {"a relative folder", "d/", "a.txt", ""},
             {"a relative copy", "/d/", "a.zip;doc.txt", "w/a.zip_1/doc.txt"},
         }) {
        SCOPED_TRACE(c.name);
        doc.List().ResetResults();
        if (c.folder)
            Add(c.folder, "", 1, -1);
        Add(c.file, c.copies, 1, -1, 32);
        Add("", "hit", 5, 0);
        std::string path = temp.str() + "/relative.tax";
        // Saving accepts such rows; the refusal happens when the file is read, which is where it
        // has to hold for files made elsewhere.
        ASSERT_TRUE(doc.OnSaveDocument(path.c_str()).Succeeded());
        doc.List().ResetResults();
        EXPECT_EQ(doc.OnOpenDocument(path.c_str()).status, TagFileResult::relativePath);
        ExpectEmptyResults();
        // The list is empty, so the index is -1 and nothing is selected. Opening must cope with
        // that and start no program.
        doc.List().ListBox().SetCurSel(doc.List().ListBox().GetCount() - 1);
        doc.List().Open(true);
        EXPECT_TRUE(programs.calls.empty());
    }

    // The counterpart: a file name may begin with a plus sign if an absolute folder row stands
    // above it, because the program then receives "/d/+x.txt", which cannot be taken for an
    // option.
    doc.List().ResetResults();
    Add("/d/", "", 1, -1);
    Add("+x.txt", "", 1, -1, 32);
    Add("", "hit", 5, 0);
    std::string path = temp.str() + "/absolute.tax";
    ASSERT_TRUE(doc.OnSaveDocument(path.c_str()).Succeeded());
    ASSERT_TRUE(doc.OnOpenDocument(path.c_str()).Succeeded());
    doc.List().ListBox().SetCurSel(doc.List().ListBox().GetCount() - 1);
    doc.List().Open(true);
    ASSERT_EQ(programs.calls.size(), 1u);
    EXPECT_EQ(programs.calls[0].argv,
              (std::vector<std::string>{"/usr/bin/vim", "+5", "/d/+x.txt"}));
}

TEST_F(TagDocumentTest, FailedSaveLeavesWhatStoodThereAndNoTemporaryFile) {
    // A folder stands where the file should go, so the data can be written to a temporary file but
    // not moved into place. In the second save the folder itself is missing, so the temporary
    // cannot even be created, which gives the other status.
    fs::create_directory(temp.path() / "taken.tax");
    temp.Write("taken.tax/inside", "keep");
    TagFileResult result = doc.OnSaveDocument((temp.str() + "/taken.tax").c_str());
    EXPECT_EQ(result.status, TagFileResult::writeFailed);
    EXPECT_NE(result.errnoValue, 0);
    EXPECT_EQ(ReadBytes(temp.path() / "taken.tax" / "inside"), "keep");

    result = doc.OnSaveDocument((temp.str() + "/no/such/folder.tax").c_str());
    EXPECT_EQ(result.status, TagFileResult::cannotOpen);
    // No name in the folder may begin with the prefix of the temporaries, so the failed save has
    // removed its own.
    for (const auto& item : fs::directory_iterator(temp.path()))
        EXPECT_NE(item.path().filename().string().rfind(".tax-", 0), 0u) << item.path();
}

// Saves killed half-way leave their hidden temporaries; the next save in the folder removes
// those whose process is gone (and nameless old ones), never one of a running process.
TEST_F(TagDocumentTest, ASaveRemovesWhatKilledSavesLeftBehind) {
    // A child that has ended gives a process number that was real and is no longer in use. It must
    // be waited for, because until then it remains in the process table and would look alive.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child leaves at once without running exit handlers, so it does not repeat the parent's
    // test output or clean-up.
    if (child == 0)
        _exit(0);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    const std::string gone = ".tax-" + std::to_string(child) + "-a1b2c3";
    // Process 1 is running on any Linux system and usually belongs to another user, so a process
    // that may not be signalled must still count as alive.
    const std::string running = ".tax-1-d4e5f6";
    const std::string own = ".tax-" + std::to_string(getpid()) + "-g7h8i9";
    for (const std::string& name : {gone, running, own, std::string(".tax-OldOne"),
                                    std::string(".tax-NewOne"), std::string("keep.tax")})
        temp.Write(name, "x");
    // Names without a process number are judged by age. This one is set back two hours and goes,
    // while the new one beside it may belong to a save in progress and stays.
    struct timespec old[2] = {{std::time(nullptr) - 2 * 60 * 60, 0},
                              {std::time(nullptr) - 2 * 60 * 60, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (temp.path() / ".tax-OldOne").c_str(), old, 0), 0);
    AddSmallSet();
    ASSERT_TRUE(doc.OnSaveDocument((temp.str() + "/r.tax").c_str()).Succeeded());
    EXPECT_FALSE(fs::exists(temp.path() / gone));
    EXPECT_FALSE(fs::exists(temp.path() / ".tax-OldOne"));
    for (const std::string& name :
         {running, own, std::string(".tax-NewOne"), std::string("keep.tax")})
        EXPECT_TRUE(fs::exists(temp.path() / name)) << name;
}

TEST_F(TagDocumentTest, SaveReplacesAnExistingFileWhole) {
    // The old file is much longer than the new one, so matching sizes show that no old bytes are
    // left at the end. Unlike a plain save, SaveAs also gives the document the new path.
    temp.Write("old.tax", std::string(5000, 'q'));
    ASSERT_TRUE(doc.SaveAs((temp.str() + "/old.tax").c_str()).Succeeded());
    EXPECT_EQ(ReadBytes(temp.path() / "old.tax").size(), Store().size());
    EXPECT_STREQ(doc.GetPathName(), (temp.str() + "/old.tax").c_str());
}

TEST_F(TagDocumentTest, SaveCommandNeverOverwritesTheAutomaticTagFile) {
    // The automatic tag file is looked for under this home folder, so the variable must be set
    // before the path is compared.
    ScopedEnv home("ZOLVANE_HOME", temp.str() + "/Home");
    EXPECT_TRUE(doc.NeedsSaveAs()); // untitled
    std::string autoTag = temp.str() + "/Home/_AUTO_.TAX";
    doc.SetPathName(autoTag.c_str());
    EXPECT_TRUE(doc.NeedsSaveAs());
    // The comparison ignores case, so another spelling of the name does not get round it.
    EXPECT_TRUE(IsAutoTagFile((temp.str() + "/Home/_auto_.tax").c_str()));
    doc.SetPathName((temp.str() + "/mine.tax").c_str());
    EXPECT_FALSE(doc.NeedsSaveAs());
}

TEST_F(TagDocumentTest, SaveAsProposesAFreeNameFromTheKeywordInTheCurrentFolder) {
    // The current folder belongs to the whole process and decides which names are free, so it is
    // remembered and put back at the end.
    CDString before = GetCurrentFolder();
    ASSERT_TRUE(SetCurrentFolder(temp.str().c_str()));
    CDString name;
    ASSERT_TRUE(doc.ProposeSaveAsName(name));
    EXPECT_STREQ(name, "abc.tax");
    // With abc.tax and abc0.tax taken, the numbers are tried from 0 upwards and abc1.tax is the
    // first one free.
    temp.Write("abc.tax", "");
    temp.Write("abc0.tax", "");
    ASSERT_TRUE(doc.ProposeSaveAsName(name));
    EXPECT_STREQ(name, "abc1.tax");
    SetCurrentFolder(before);
}

} // namespace

// The desktop program's box says what went wrong in Japanese, naming the file.
TEST(TagFileResultTest, MessageIsTheStringTableTextWithThePath) {
    TagFileResult damaged{TagFileResult::badFormat};
    EXPECT_EQ(ReasonText(damaged.Why("/t/x.tax")),
              std::string(LoadStringText(IDS_TAG_DAMAGED)) + "/t/x.tax");
    // The wording is compared literally here, as the check above would pass with whatever text the
    // table holds.
    EXPECT_EQ(std::string(LoadStringText(IDS_TAG_DAMAGED)),
              Sjis("タグファイルが壊れているか、途中で切れています: "));
    // A result built without a status means success and has nothing to explain.
    EXPECT_TRUE(TagFileResult{}.Why("/t/x.tax").IsEmpty());
}
