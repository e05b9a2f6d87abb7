/*
 * Checks the array that holds the result entries: how it grows and reuses elements, how lines
 * share file records, how folders, files and lines are found in it, and how it is stored and
 * loaded. Entries lie in a fixed order, a folder followed by its files and each file by its lines,
 * and the navigation depends on that order. Loading is tried from memory and through a pipe,
 * because a stream of unknown length cannot check the entry count beforehand and the array must
 * grow with the data.
 */
#include "EntryDraft.h"
#include "ResultsFixture.h"
#include "core/text/CDStream.h"
#include "results/StoredEntries.h"

#include <cstdio>
#include <thread>
#include <unistd.h>
#include <vector>

TEST(EntryArray, GrowsTo4096AtOnceThenToTheSizeAskedForPlus256) {
    CListEntryArray array;
    ASSERT_TRUE(array.SetSize(1));
    EXPECT_EQ(array.nMaxSize, 4096u);
    ASSERT_TRUE(array.SetSize(4096));
    EXPECT_EQ(array.nMaxSize, 4096u);
    ASSERT_TRUE(array.SetSize(5000));
    EXPECT_EQ(array.nMaxSize, 5000u + 256u);
    EXPECT_EQ(array.nSize, 5000u);
    // Element 5255 is the last one allocated and lies beyond nSize. It must already have its
    // record and text, since growing within the allocated room uses such elements as they are.
    for (int i : {0, 4095, 4999, 5255}) {
        ASSERT_NE(array[i].pFile, nullptr);
        EXPECT_TRUE(array[i].pFile->path.IsEmpty());
        EXPECT_TRUE(array[i].pText->IsEmpty());
        EXPECT_EQ(array[i].nLineOrOpen, 0);
        EXPECT_EQ(array[i].nPosOrRank, 0);
    }
}

TEST(EntryArray, ShrinkingKeepsTheElementsAndRemoveAllFreesThem) {
    CListEntryArray array;
    ASSERT_TRUE(array.SetSize(10));
    EntryDraft("/kept/").CopyInto(array, 3);
    const CDFileExp* record = array[3].pFile;
    // Shrinking changes nSize but frees nothing, so growing again brings back the same record at
    // the same address, with its old contents.
    ASSERT_TRUE(array.SetSize(2));
    ASSERT_TRUE(array.SetSize(10));
    EXPECT_EQ(array[3].pFile, record);
    EXPECT_STREQ(array[3].pFile->path, "/kept/");

    array.nSortMode = smDate;
    array.nDigitWidth = 7;
    array.RemoveAll();
    EXPECT_EQ(array.pEntries, nullptr);
    EXPECT_EQ(array.nMaxSize, 0u);
    EXPECT_EQ(array.nSize, 0u);
    EXPECT_EQ(array.nSortMode, smNone);
    EXPECT_EQ(array.nDigitWidth, 0);
}

TEST(EntryArray, RefusesASizeItCannotHold) {
    CListEntryArray array;
    // Adding the spare 256 to this size in 32 bits would wrap round to 245, a tiny block for a
    // huge array. The refusal leaves the array as it was.
    EXPECT_FALSE(array.SetSize(UINT32_MAX - 10));
    EXPECT_EQ(array.nSize, 0u);
    EXPECT_EQ(array.nMaxSize, 0u);
}

TEST_F(ResultsTest, KindsImagesAndIndents) {
    AddStandardSet();
    ASSERT_TRUE(AddFile("/b/run.exe"));
    Array()[7].nLineOrOpen = 0; // z.txt folded
    struct Case {
        int entry;
        FileKind kind;
        int image;
        int treeIndent;
        int listIndent;
    };
    for (const Case& c : std::vector<Case>{
             {0, kindFolder, 10, 0, 0},
             {1, kindDocument, 6, 1, 0},
             {2, kindNone, 0, 2, 0},
             {7, kindDocument, 5, 1, 0},
             {9, kindProgram, 2, 1, 0},
         }) {
        // The image depends on the kind and on the folding: an open document gives 6 and the
        // folded one at entry 7 gives 5. A line has no kind and gets 0.
        EXPECT_EQ(Array().GetKind(c.entry), c.kind) << c.entry;
        EXPECT_EQ(Content().GetImage(c.entry), c.image) << c.entry;
        // With both options set the indent follows the level: 0 for a folder, 1 for a file, 2 for
        // a line. With both off every entry in the table stands at 0.
        Options().fDir = Options().fFile = 1;
        EXPECT_EQ(Content().GetIndent(c.entry), c.treeIndent) << c.entry;
        Options().fDir = Options().fFile = 0;
        EXPECT_EQ(Content().GetIndent(c.entry), c.listIndent) << c.entry;
    }
    Array()[0].nLineOrOpen = 0;
    EXPECT_EQ(Content().GetImage(0), 9);
}

TEST_F(ResultsTest, Navigation) {
    AddStandardSet();
    CListEntryArray& array = Array();
    EXPECT_EQ(array.FindFolderByRank(0), 0);
    EXPECT_EQ(array.FindFolderByRank(1), 6);
    // Ranks count from 0, and asking past the last one gives -1, for folders as for files within a
    // folder.
    EXPECT_EQ(array.FindFolderByRank(2), -1);
    EXPECT_EQ(array.FindFileInFolder(0, 0), 1);
    EXPECT_EQ(array.FindFileInFolder(0, 1), 4);
    EXPECT_EQ(array.FindFileInFolder(0, 2), -1);
    EXPECT_EQ(array.GetLinesEnd(1), 4);
    EXPECT_EQ(array.GetLinesEnd(7), 9);
    EXPECT_EQ(array.GetNextFolder(0), 6);
    // After the last folder the result is the size of the array, so it can serve as an end index.
    EXPECT_EQ(array.GetNextFolder(6), 9);
    // The flag chooses the owner: false gives the file a line belongs to, true the folder.
    EXPECT_EQ(array.FindOwner(3, false), 1);
    EXPECT_EQ(array.FindOwner(5, true), 0);
    int n = 0;
    // The return value is the index of the next folder, and n gets the rows under this one: 2
    // files and 3 lines make 5. Folding file 1 hides its 2 lines and leaves 3.
    EXPECT_EQ(array.CountFolderRows(0, n, true), 6);
    EXPECT_EQ(n, 5);
    array[1].nLineOrOpen = 0;
    array.CountFolderRows(0, n, true);
    EXPECT_EQ(n, 3);
    array.CountFolderRows(0, n, false); // without file rows every line counts
    EXPECT_EQ(n, 3);
}

TEST_F(ResultsTest, SetFoldingOpensFilesWithoutLines) {
    AddStandardSet();
    // This file becomes entry 9 and has no lines. It is the one that stays open below, while the
    // folders and the files with lines are closed.
    ASSERT_TRUE(AddFile("/b/empty.txt"));
    Array().SetFolding(0, 0);
    std::vector<int> flags;
    for (int i : {0, 1, 4, 6, 7, 9})
        flags.push_back(Array()[i].nLineOrOpen);
    EXPECT_EQ(flags, (std::vector<int>{0, 0, 0, 0, 0, 1}));
}

TEST_F(ResultsTest, SerializeRoundTripsEveryEntryAndTheCounters) {
    AddStandardSet();
    list.AddScanned();
    list.log.AppendLine("log line", true);
    // The entry is copied out, changed and copied back, so that the high half of the size and the
    // attributes have values that would be missed if they were not stored.
    EntryDraft large(Array()[1]);
    large.file.sizeHigh = 1;
    large.file.attributes = 0x21;
    large.CopyInto(Array(), 1);
    std::vector<unsigned char> bytes;
    {
        CDStream ar(bytes, CDStream::store);
        list.Serialize(ar);
    }
    TempDir other;
    // The loading list gets its own settings from another folder, so what it holds afterwards came
    // out of the stream.
    FindSpec otherFindSpec(CProfileFile::Open(other.str() + "/zolvane.INI"));
    CFindList loaded(otherFindSpec);
    CDStream ar(bytes, CDStream::load);
    loaded.Serialize(ar);
    EXPECT_EQ(loaded.nScanned, 1);
    EXPECT_EQ(loaded.nPaths, 2);
    EXPECT_EQ(loaded.nFiles, 3);
    EXPECT_EQ(loaded.nLines, 4);
    EXPECT_STREQ(loaded.log.strLog, " log line\r\n");
    ASSERT_EQ(loaded.Array().GetSize(), Array().GetSize());
    for (int i = 0; i < Array().GetSize(); ++i) {
        const ListEntry& a = Array()[i];
        const ListEntry& b = loaded.Array()[i];
        EXPECT_STREQ(a.pFile->path, b.pFile->path);
        EXPECT_STREQ(*a.pText, *b.pText);
        EXPECT_EQ(a.pFile->attributes, b.pFile->attributes);
        EXPECT_EQ(a.pFile->sizeHigh, b.pFile->sizeHigh);
        EXPECT_EQ(a.nLineOrOpen, b.nLineOrOpen);
        EXPECT_EQ(a.nPosOrRank, b.nPosOrRank);
    }
    EXPECT_EQ(loaded.ListBox().GetCount(), 0); // rows come with the rebuild after loading
}

TEST_F(ResultsTest, ACutTagFileLeavesAnEmptyResultSet) {
    AddStandardSet();
    std::vector<unsigned char> bytes;
    {
        CDStream ar(bytes, CDStream::store);
        list.Serialize(ar);
    }
    // Half the data is enough to start loading and not enough to finish. Neither the entries read
    // so far nor those present before may remain.
    bytes.resize(bytes.size() / 2);
    CDStream ar(bytes, CDStream::load);
    EXPECT_THROW(list.Serialize(ar), CDException);
    EXPECT_EQ(Array().GetSize(), 0);
    EXPECT_EQ(list.nLines, 0);
    EXPECT_EQ(rows.GetCount(), 0);
}

TEST_F(ResultsTest, AnImpossibleEntryCountIsRefusedBeforeAllocating) {
    // The data end right after the count, so no entries can back it up. A stream over memory knows
    // how much is left and can refuse before the array takes any room.
    std::vector<unsigned char> bytes = {0, 0, 0, 0, 0, 0, 0,    0,    0,    0,
                                        0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F};
    CDStream ar(bytes, CDStream::load);
    EXPECT_THROW(list.Serialize(ar), CDStreamException);
    EXPECT_EQ(Array().nMaxSize, 0u);
}

namespace {

// The bytes read back through a pipe, whose length the reader cannot know; a thread feeds it.
class PipedBytes {
public:
    explicit PipedBytes(const std::vector<unsigned char>& bytes) : bytes_(bytes) {
        int fds[2];
        // On failure file stays null, which the tests check before they build a stream on it.
        if (pipe(fds) != 0)
            return;
        file = fdopen(fds[0], "rb");
        // A pipe holds a limited amount, so writing everything from the reading thread could block
        // for good. The descriptor is captured by value because fds is gone when the constructor
        // returns.
        writer_ = std::thread([this, out = fds[1]] {
            std::size_t done = 0;
            while (done < bytes_.size()) {
                // write may take fewer bytes than it is offered, so the loop goes on from where it
                // stopped.
                ssize_t n = write(out, bytes_.data() + done, bytes_.size() - done);
                if (n <= 0)
                    break;
                done += static_cast<std::size_t>(n);
            }
            // Closing the write end is what lets the reader see the end of the data.
            close(out);
        });
    }
    ~PipedBytes() {
        if (file)
            std::fclose(file); // a writer still blocked then fails and ends
        if (writer_.joinable())
            writer_.join();
    }

    std::FILE* file = nullptr;

private:
    // The thread reads this vector through the object, so the destructor joins it before the
    // members go. The thread member also keeps the object from being copied.
    std::vector<unsigned char> bytes_;
    std::thread writer_;
};

} // namespace

// Through a pipe the entry count is only a claim: memory follows the entries that arrive.
TEST_F(ResultsTest, AnEntryCountClaimedThroughAPipeAllocatesOnlyForWhatArrives) {
    PipedBytes piped({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x2D, 0x31, 0x01});
    ASSERT_NE(piped.file, nullptr);
    CDStream ar(piped.file, CDStream::load);
    EXPECT_THROW(list.Serialize(ar), CDStreamException);
    // The array may have taken its first block before the data ran out, but not the room the count
    // asks for.
    EXPECT_LE(Array().nMaxSize, CListEntryArray::kFirstBlock + CListEntryArray::kSpare);
}

TEST_F(ResultsTest, EntriesReadThroughAPipeGrowTheArrayAsTheyArrive) {
    std::string text;
    for (int line = 0; line < 10000; ++line)
        text += "x\n";
    // The limit has to lie above the 10000 lines added below, or AddLine would refuse some of
    // them.
    Options().iMaxLines = 20000;
    ASSERT_TRUE(AddFile("/a/x.txt", text));
    for (int line = 0; line < 10000; ++line)
        ASSERT_TRUE(AddLine(2 * line));
    std::vector<unsigned char> bytes;
    {
        CDStream ar(bytes, CDStream::store);
        list.Serialize(ar);
    }
    PipedBytes piped(bytes);
    ASSERT_NE(piped.file, nullptr);
    TempDir other;
    FindSpec otherFindSpec(CProfileFile::Open(other.str() + "/zolvane.INI"));
    CFindList loaded(otherFindSpec);
    CDStream ar(piped.file, CDStream::load);
    loaded.Serialize(ar);
    // Folder, file and 10000 lines make 10002. The last line starts at 2 * 9999, as each line
    // before it takes two bytes.
    ASSERT_EQ(loaded.Array().GetSize(), 10002);
    EXPECT_EQ(loaded.Array()[10001].nPosOrRank, 2 * 9999);
    EXPECT_EQ(loaded.Array()[10001].nLineOrOpen, 10000);
}

// Texts take their room as they are filled: a reused element holds a longer text than the
// one it held before, and a shorter one after it.
TEST(EntryArray, AReusedElementTakesTextsOfAnyLength) {
    CListEntryArray array;
    CDFileExp file;
    CDString text;
    // The entry points at the two locals above, so changing text changes what the next CopyInto
    // reads. The array has to take a copy of its own.
    ListEntry entry{&file, &text, 3, 7};
    for (const char* line : {"short", "a line of text much longer than the one before it", "x"}) {
        text = line;
        // Going to 0 and back to 1 gives the same element with its old text still in place, which
        // is the reuse being tested.
        ASSERT_TRUE(array.SetSize(0) && array.SetSize(1));
        ASSERT_TRUE(array.CopyInto(0, entry));
        EXPECT_STREQ(*array[0].pText, line);
        EXPECT_EQ(array[0].nLineOrOpen, 3);
    }
}

namespace {

struct RecordCase {
    const char* path;
    uint32_t sizeLow;
    int sharesWith; // the first element of the record this one points at, -1 a new record
};

// The index goes in as the position and the write time is ten times the size, so a field taken
// from the wrong element shows up. An empty path makes the element a line.
void CopyCases(CListEntryArray& array, const std::vector<RecordCase>& cases) {
    ASSERT_TRUE(array.SetSize(static_cast<uint32_t>(cases.size())));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EntryDraft draft(cases[i].path, static_cast<int32_t>(i));
        draft.file.sizeLow = cases[i].sizeLow;
        draft.file.lastWrite = static_cast<int32_t>(cases[i].sizeLow) * 10;
        draft.CopyInto(array, static_cast<int>(i));
    }
}

} // namespace

// Folders and files own their records; a line shares the record of the line before it when
// their directory data are the same.
TEST(EntryArray, LinesShareARecordWhileTheirDataStayTheSame) {
    const std::vector<RecordCase> cases = {
        {"/a/", 0, -1},   {"x.txt", 5, -1}, {"", 5, -1}, {"", 5, 2}, {"", 5, 2},
        {"y.txt", 9, -1}, {"", 9, -1},      {"", 4, -1}, {"", 4, 7}, {"", 9, -1},
    };
    CListEntryArray array;
    CopyCases(array, cases);
    for (int i = 0; i < array.GetSize(); ++i) {
        const RecordCase& c = cases[i];
        EXPECT_STREQ(array[i].pFile->path, c.path) << i;
        EXPECT_EQ(array[i].pFile->sizeLow, c.sizeLow) << i;
        EXPECT_EQ(array[i].pFile->lastWrite, static_cast<int32_t>(c.sizeLow) * 10) << i;
        EXPECT_EQ(array[i].nPosOrRank, i) << i;
        EXPECT_EQ(array.IsLine(i), *c.path == '\0') << i;
        if (c.sharesWith >= 0)
            EXPECT_EQ(array[i].pFile, array[c.sharesWith].pFile) << i;
        else
            for (int j = 0; j < i; ++j)
                EXPECT_NE(array[i].pFile, array[j].pFile) << i << " " << j;
    }
}

// Writing one element of a run of lines that share a record leaves the others as they were,
// whether it becomes a file or a line of other data.
TEST(EntryArray, RewritingASharedLineLeavesTheOtherLines) {
    CListEntryArray array;
    CopyCases(array, {{"x.txt", 5, -1}, {"", 5, -1}, {"", 5, 1}, {"", 5, 1}});
    // Element 2 lies in the middle of the run 1 to 3, so writing through the shared record would
    // change its neighbours too. The second round starts from the file the first one left there.
    for (const RecordCase& c : std::vector<RecordCase>{{"z.txt", 7, -1}, {"", 8, -1}}) {
        EntryDraft draft(c.path);
        draft.file.sizeLow = c.sizeLow;
        draft.CopyInto(array, 2);
        EXPECT_STREQ(array[2].pFile->path, c.path);
        EXPECT_EQ(array[2].pFile->sizeLow, c.sizeLow);
        for (int other : {1, 3}) {
            EXPECT_TRUE(array.IsLine(other));
            EXPECT_EQ(array[other].pFile->sizeLow, 5u);
        }
        EXPECT_STREQ(array[0].pFile->path, "x.txt");
    }
}

namespace {

std::vector<unsigned char> Stored(CListEntryArray& array) {
    std::vector<unsigned char> bytes;
    CDStream ar(bytes, CDStream::store);
    StoreEntries(ar, array);
    return bytes;
}

} // namespace

// Tag files may give their lines any directory data, a line before any file included: read
// into a new array or into one that held other entries, they are written back byte for byte.
TEST(EntryArray, StoredEntriesOfAnyDataComeBackByteForByte) {
    CListEntryArray written;
    CopyCases(written, {{"", 3, -1},
                        {"/a/", 0, -1},
                        {"", 1, -1},
                        {"x.txt", 5, -1},
                        {"", 6, -1},
                        {"", 6, 4},
                        {"", 7, -1},
                        {"", 6, -1},
                        {"/b/", 6, -1},
                        {"", 6, -1}});
    std::vector<unsigned char> bytes = Stored(written);
    CListEntryArray fresh;
    CListEntryArray reused;
    // This array has fewer elements than the data and two lines that share a record, so loading
    // has to overwrite old records, undo old sharing and add elements.
    CopyCases(reused, {{"/c/", 2, -1}, {"", 2, -1}, {"", 2, 1}, {"y.txt", 2, -1}});
    for (CListEntryArray* array : {&fresh, &reused}) {
        CDStream ar(bytes, CDStream::load);
        LoadEntries(ar, *array);
        // Comparing stored bytes covers whatever StoreEntries writes, without a list of fields to
        // keep up to date here.
        EXPECT_EQ(Stored(*array), bytes);
    }
}
