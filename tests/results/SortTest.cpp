/*
 * Checks the ranks a sort gives to folders and files, and how the result list behaves around a
 * sort. A slow selection sort serves as the reference: twin arrays are filled from equal random
 * generators, one is sorted by CEntrySorter, the other by the reference, and their ranks must
 * agree. Ranks live in nPosOrRank, where -1 means not ranked yet; in a line entry the same field
 * is a position and must survive. The later tests sort a whole list and look at its rows, at a
 * stop by Esc and at the wait cursor.
 */
#include "EntryDraft.h"
#include "ResultsFixture.h"
#include "core/text/StringTable.h"
#include "results/CodeOrder.h"
#include "results/EntrySorter.h"
#include "support/RecordingPrograms.h"

#include <random>
#include <string>
#include <vector>

namespace {

// Ranking by repeated selection, exactly as the sort commands define it: pick the entry that
// compares first among the unranked ones, again and again.
void SelectionSortFolder(CListEntryArray& array, int folder) {
    std::vector<int> files;
    // A folder's files run up to the next folder entry. Lines between them are passed over, since
    // their nPosOrRank is no rank.
    for (int j = folder + 1; j < array.GetSize() && !array.IsFolder(j); ++j) {
        if (array.IsFile(j)) {
            array[j].nPosOrRank = -1;
            files.push_back(j);
        }
    }
    for (size_t rank = 0; rank < files.size(); ++rank) {
        int pick = -1;
        // Files are visited in rising order, so the pick is the earlier entry and the first
        // argument of Compare. That order matters where two files tie, as with equal times.
        for (int f : files)
            if (array[f].nPosOrRank == -1 && (pick < 0 || CEntrySorter(array).Compare(pick, f) > 0))
                pick = f;
        array[pick].nPosOrRank = static_cast<int>(rank);
    }
}

void SelectionSortAll(CListEntryArray& array) {
    // A first folder that already has a rank means the array was sorted before: the folder ranks
    // stay and only the files are ranked anew. The array must have an entry 0.
    if (array[0].nPosOrRank != -1) {
        for (int i = 0; i < array.GetSize(); ++i)
            if (array.IsFolder(i))
                SelectionSortFolder(array, i);
        return;
    }
    for (int rank = 0;; ++rank) {
        int pick = -1;
        for (int i = 0; i < array.GetSize(); ++i) {
            if (!array.IsFolder(i) || array[i].nPosOrRank != -1)
                continue;
            const CDString& path = array[i].pFile->path;
            if (pick < 0) {
                pick = i;
                continue;
            }
            const CDString& best = array[pick].pFile->path;
            // A strict comparison, so of two folders with equal paths the earlier one is ranked
            // first.
            if (CompareCodeOrder(path, path.GetLength(), best, best.GetLength()) < 0)
                pick = i;
        }
        if (pick < 0)
            return;
        array[pick].nPosOrRank = rank;
        // File ranks start at 0 again in each folder.
        SelectionSortFolder(array, pick);
    }
}

std::string RandomName(std::mt19937& random) {
    // So few pieces, one to five to a name, make equal names frequent. Some hold bytes above 0x7F,
    // one or two to a piece, so the order of such bytes is tested too.
    static const char* const pieces[] = {"a",        "b",    "B",        ".", "\x82\xA0",
                                         "\x82\xA2", "\xB1", "\x88\x9F", "_"};
    std::string name;
    int length = 1 + static_cast<int>(random() % 5);
    for (int i = 0; i < length; ++i)
        name += pieces[random() % (sizeof pieces / sizeof pieces[0])];
    return name;
}

// Folders, files and lines at random, with many equal names, sizes and times.
void FillRandom(CListEntryArray& array, std::mt19937& random) {
    int folders = 1 + static_cast<int>(random() % 6);
    int count = 0;
    // Room enough for the largest draw: 6 folders, each with 39 files of 2 lines, take 6 * (1 + 39
    // * 3) = 708 entries.
    ASSERT_TRUE(array.SetSize(2000));
    for (int f = 0; f < folders; ++f) {
        EntryDraft folder(("/" + RandomName(random) + "/").c_str(), -1);
        folder.CopyInto(array, count++);
        int files = static_cast<int>(random() % 40);
        for (int k = 0; k < files; ++k) {
            EntryDraft file(RandomName(random).c_str(), -1);
            // The narrow ranges force ties, and a high half of 1 must outweigh any low half.
            file.file.sizeHigh = random() % 8 == 0 ? 1 : 0;
            file.file.sizeLow = static_cast<uint32_t>(random() % 4);
            file.file.lastWrite = static_cast<int32_t>(random() % 3) - 1;
            file.CopyInto(array, count++);
            int lines = static_cast<int>(random() % 3);
            for (int l = 0; l < lines; ++l)
                EntryDraft("", l * 10).CopyInto(array, count++);
        }
    }
    // Cuts off the unused elements, which would otherwise take part in the sort.
    array.SetSize(static_cast<uint32_t>(count));
}

// Takes in the lines as well, so a sort that overwrote a line's position would show up as a
// difference.
std::vector<int> Ranks(const CListEntryArray& array) {
    std::vector<int> ranks;
    for (int i = 0; i < array.GetSize(); ++i)
        ranks.push_back(array[i].nPosOrRank);
    return ranks;
}

} // namespace

TEST(Sort, GivesTheRanksOfRepeatedSelectionInEveryMode) {
    std::mt19937 random(1234);
    for (int round = 0; round < 60; ++round) {
        for (int mode : {smName, smExt, smSize, smDate}) {
            // Copied before the first fill moves `random` on, so both arrays get the same entries.
            std::mt19937 same = random;
            CListEntryArray fast;
            CListEntryArray reference;
            FillRandom(fast, random);
            FillRandom(reference, same);
            fast.nSortMode = reference.nSortMode = mode;
            ASSERT_TRUE(CEntrySorter(fast).SortAll(true));
            SelectionSortAll(reference);
            ASSERT_EQ(Ranks(fast), Ranks(reference)) << "round " << round << " mode " << mode;
            // A second sort in another mode keeps the folder ranks and re-ranks the files.
            fast.nSortMode = reference.nSortMode = mode % 4 + 1;
            // The mode has moved on by one, with 4 wrapping round to 1. Folder 0 already has its
            // rank, so the reference takes its branch that leaves folders alone.
            ASSERT_TRUE(CEntrySorter(fast).SortAll(true));
            SelectionSortAll(reference);
            ASSERT_EQ(Ranks(fast), Ranks(reference)) << "round " << round << " resort " << mode;
        }
    }
}

TEST(Sort, OrdersOfTheModes) {
    CListEntryArray array;
    ASSERT_TRUE(array.SetSize(5));
    const char* names[] = {"/f/", "b.txt", "a.c", "c.txt", "a.txt"};
    uint32_t sizes[] = {0, 30, 20, 20, 10};
    int32_t times[] = {0, 5, 7, 5, 7};
    for (int i = 0; i < 5; ++i) {
        EntryDraft entry(names[i], -1);
        entry.file.sizeLow = sizes[i];
        entry.file.lastWrite = times[i];
        entry.CopyInto(array, i);
    }
    struct Case {
        int mode;
        std::vector<int> order; // the files by rank
    };
    // Entries 1 to 4 are the files. By extension "a.c" leads and the three .txt files follow by
    // name. By size 10 comes first, the two of 20 stay as 2, 3, and 30 is last. By date the pair
    // with time 7 precedes the pair with 5, each pair with the later entry first.
    for (const Case& c : std::vector<Case>{
             {smName, {2, 4, 1, 3}},
             {smExt, {2, 4, 1, 3}},
             {smSize, {4, 2, 3, 1}},
             {smDate, {4, 2, 3, 1}}, // newest first, equal times last-first
         }) {
        array.nSortMode = c.mode;
        ASSERT_TRUE(CEntrySorter(array).SortAll(true));
        std::vector<int> order;
        array.GetFilesInOrder(0, order);
        EXPECT_EQ(order, c.order) << c.mode;
    }
}

TEST_F(ResultsTest, SortingByDateTwiceGivesTheSameOrder) {
    for (const char* name : {"/a/1.txt", "/a/2.txt", "/a/3.txt"}) {
        hits.record.lastWriteTime = FileTime{100};
        ASSERT_TRUE(AddFile(name));
    }
    hits.record.lastWriteTime = FileTime{50};
    ASSERT_TRUE(AddFile("/a/old.txt"));
    list.SortResults(smDate);
    std::vector<int> first = RowEntries();
    // Files 1 to 3 share the time 100 and come out last-first, ahead of file 4 with 50. A second
    // sort must not turn the equal ones round again.
    EXPECT_EQ(first, (std::vector<int>{0, 3, 2, 1, 4}));
    list.SortResults(smDate);
    EXPECT_EQ(RowEntries(), first);
    EXPECT_EQ(ports.panes[0], "1 paths - 4 files - 0 lines");
}

TEST_F(ResultsTest, SortedRowsKeepEachFileWithItsLines) {
    AddFileWithHits("/b/y.txt", "hit\n", "hit");
    AddFileWithHits("/b/x.txt", "hit\nhit\n", "hit");
    AddFileWithHits("/a/z.txt", "hit\n", "hit");
    list.SortResults(smName);
    // /a/ is entries 6 to 8 and moves to the front. In /b/, x.txt (3) goes before y.txt (1), and
    // each file takes its lines along.
    EXPECT_EQ(RowEntries(), (std::vector<int>{6, 7, 8, 0, 3, 4, 5, 1, 2}));
    ResetResults(); // a new dive shows its results in stored order
    AddFileWithHits("/b/y.txt", "hit\n", "hit");
    AddFileWithHits("/a/z.txt", "hit\n", "hit");
    list.RebuildRows();
    EXPECT_EQ(RowEntries(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(ResultsTest, EscStopsASortAndTheListStaysInStoredOrder) {
    AddStandardSet();
    FakeKeys keys;
    keys.down = {Key::Escape};
    list.SortResults(smName);
    // A stopped sort has to drop its mode, or the rows would follow ranks that were never
    // completed.
    EXPECT_EQ(Array().nSortMode, smNone);
    EXPECT_EQ(ports.panes[0], LoadStringText(638));
    EXPECT_EQ(RowEntries().size(), 9u);
    keys.down.clear();
    list.SortResults(smName);
    EXPECT_EQ(Array().nSortMode, smName);
    // The stop leaves nothing behind that hinders the next sort: with the key up, /a/ gets rank 0.
    EXPECT_EQ(Array()[0].nPosOrRank, 0);
}

namespace {

// Notes at every look at the keyboard whether the wait cursor shows.
class CursorWatch : public FakeKeys {
public:
    explicit CursorWatch(const RecordingPrograms& cursor) : cursor_(cursor) {}
    bool IsDown(Key) override {
        // Before the first busy call the record is empty, which counts as no wait cursor.
        busyAtEachLook.push_back(!cursor_.busy.empty() && cursor_.busy.back());
        // Esc never seems pressed, so the sort runs to its end.
        return false;
    }
    std::vector<bool> busyAtEachLook;

private:
    const RecordingPrograms& cursor_;
};

} // namespace

TEST_F(ResultsTest, TheWaitCursorShowsWhileTheResultsSort) {
    AddStandardSet();
    RecordingPrograms cursor;
    ScopedPorts busyPort(FrontEndPorts{.busy = &cursor});
    CursorWatch keys(cursor);
    list.SortResults(smSize);
    // Without a single look at the keyboard the comparison below would hold for two empty vectors.
    ASSERT_FALSE(keys.busyAtEachLook.empty());
    EXPECT_EQ(keys.busyAtEachLook, std::vector<bool>(keys.busyAtEachLook.size(), true));
    // The cursor goes on once for the whole sort and off once at the end.
    EXPECT_EQ(cursor.busy, (std::vector<bool>{true, false}));
}

namespace {

// Esc goes down at the n-th look at the keyboard.
class EscapeAfter : public FakeKeys {
public:
    explicit EscapeAfter(int n) : left(n) {}
    // Looks at other keys do not count. With n = 3 the third look at Esc reports it down, and so
    // does each one after it.
    bool IsDown(Key key) override { return key == Key::Escape && --left <= 0; }
    int left;
};

} // namespace

TEST(Sort, LargeFoldersGiveTheRanksOfRepeatedSelection) {
    std::mt19937 random(99);
    CListEntryArray fast;
    CListEntryArray reference;
    for (CListEntryArray* array : {&fast, &reference}) {
        // `random` itself is never advanced, so each pass of the loop starts from the same state
        // and fills its array alike.
        std::mt19937 same = random;
        ASSERT_TRUE(array->SetSize(3001));
        EntryDraft("/big/", -1).CopyInto(*array, 0);
        for (int i = 1; i <= 3000; ++i) {
            EntryDraft file((RandomName(same) + ".t" + RandomName(same)).c_str());
            // 3000 files share 50 times, about 60 to each, so the date sort has long runs of ties.
            file.file.lastWrite = static_cast<int32_t>(same() % 50);
            file.file.sizeLow = static_cast<uint32_t>(same() % 100);
            file.CopyInto(*array, i);
        }
    }
    for (int mode : {smExt, smDate}) {
        fast.nSortMode = reference.nSortMode = mode;
        ASSERT_TRUE(CEntrySorter(fast).SortAll(true));
        SelectionSortAll(reference);
        EXPECT_EQ(Ranks(fast), Ranks(reference)) << mode;
    }
}

TEST(Sort, EscIsPolledWhileALargeFolderIsSorted) {
    CListEntryArray array;
    ASSERT_TRUE(array.SetSize(20001));
    EntryDraft("/big/").CopyInto(array, 0);
    // Names fall from "19999" to "0", so the stored order is far from the sorted one and the sort
    // has real work to do.
    for (int i = 1; i <= 20000; ++i)
        EntryDraft(std::to_string(20000 - i).c_str()).CopyInto(array, i);
    array.nSortMode = smName;
    EscapeAfter keys(3); // after the first few steps of the sort
    EXPECT_FALSE(CEntrySorter(array).SortFolder(0));
    // At least three looks at Esc were made, so the keyboard is read during the sort of a single
    // folder, not just between folders.
    EXPECT_LE(keys.left, 0);
    // The files went in with rank 0, so the -1 comes from the sort: when stopped it leaves every
    // file unranked rather than some of them ranked.
    for (int i = 1; i <= 20000; ++i)
        ASSERT_EQ(array[i].nPosOrRank, -1);
}
