// The dive with workers against the dive alone, over random trees: documents with hits on
// the borders of small blocks, archives (nested, with damaged and refused members, with a
// member name twice), a name the walk logs and a document that cannot be opened, for plain
// keywords, a search method and an expression. Both give the same entries, counters, search log,
// boxes and status texts; stopped at the k-th message pump step they stop at the same place, and
// leave nothing in the work folder.
#include "ArchiveDiveFixture.h"
#include "core/keyword/KeywordReferences.h"
#include "core/keyword/OuterExpr.h"
#include "core/text/StringTable.h"
#include "support/RandomDocument.h"
#include "support/Sjis.h"

#include <algorithm>
#include <filesystem>
#include <linux/capability.h>
#include <random>
#include <sys/syscall.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Everything a dive leaves behind that a user or a tag file can see.
struct DiveTrace {
    bool completed = false;
    std::vector<std::string> rows;
    std::vector<std::string> log;
    std::vector<std::string> boxes;
    std::map<int, std::string> panes;
    int scanned = 0;
    std::vector<std::string> workFiles;
};

void ExpectSame(const DiveTrace& parallel, const DiveTrace& alone) {
    EXPECT_EQ(parallel.completed, alone.completed);
    EXPECT_EQ(parallel.rows, alone.rows);
    EXPECT_EQ(parallel.log, alone.log);
    EXPECT_EQ(parallel.boxes, alone.boxes);
    EXPECT_EQ(parallel.panes, alone.panes);
    EXPECT_EQ(parallel.scanned, alone.scanned);
    EXPECT_EQ(parallel.workFiles, alone.workFiles);
}

// Takes the file permission override (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH) out of the
// effective capabilities of this thread, and so of the threads it starts, for the life of
// the object: a test running as root can then make a file that cannot be opened.
class NoPermissionOverride {
public:
    NoPermissionOverride() { Set(false); }
    ~NoPermissionOverride() { Set(true); }
    NoPermissionOverride(const NoPermissionOverride&) = delete;
    NoPermissionOverride& operator=(const NoPermissionOverride&) = delete;

private:
    static void Set(bool on) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2] = {};
        if (syscall(SYS_capget, &header, data) != 0)
            return;
        const uint32_t overrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
        data[0].effective = on ? data[0].effective | (data[0].permitted & overrides)
                               : data[0].effective & ~overrides;
        syscall(SYS_capset, &header, data);
    }
};

class ParallelDiveTest : public DiveArchiveTest {
protected:
    ParallelDiveTest() {
        Options().iReadSize = 1024;
        Options().fNoErrDsp = 0;
        Options().optFTRemain = 0;
        findSpec.SetKeywordCompiler(compiler, noEntries);
        compiled = &compiler;
    }

    // A tree of its own for each seed: random lines, hits placed around block borders.
    void MakeTree(unsigned seed) {
        std::mt19937 random(seed);
        const std::vector<std::string> folders = {"", "a/", "a/b/", "c/"};
        for (const std::string& folder : folders) {
            int documents = 2 + static_cast<int>(random() % 5);
            for (int i = 0; i < documents; ++i)
                Write(folder + "d" + std::to_string(i) + ".txt", RandomDocument(random));
        }
        std::string inner = MakeArchive("inner.lzh", {{"deep.txt", RandomDocument(random)}});
        std::string innerBytes = ReadBytes(inner);
        fs::remove(inner);
        MakeArchive("a/outer.zip", {{"m.txt", RandomDocument(random)}, {"inner.lzh", innerBytes}});
        MakeArchive("c/twice.lzh", {{"same.txt", RandomDocument(random)},
                                    {"inner.lzh", innerBytes},
                                    {"same.txt", RandomDocument(random)}});
        MakeDamagedZip("c/damaged.zip", RandomDocument(random));
        Write("a/b/\xF0\x9F\x98\x80.txt", "hit"); // no CP932 name: the walk logs it
        Write("c/locked.txt", "hit");
        fs::permissions(area.path() / "c/locked.txt", fs::perms::none);
        Write("a/readonly.txt", "hit");
        fs::permissions(area.path() / "a/readonly.txt", fs::perms::owner_read);
        fs::create_symlink("missing.txt", area.path() / "a/broken.txt"); // the walk logs it
        // Too many hits to be held ahead: the dive searches it itself, the last document.
        std::string many;
        for (int line = 0; line < 4000; ++line)
            many += "hit " + std::string(120, static_cast<char>('a' + line % 26)) + "\n";
        Write("c/many.txt", many);
    }

    // Members that cannot be read (a wrong size, an unknown method), and a link, around one
    // that can: each dive logs them again.
    void MakeDamagedZip(const std::string& relative, const std::string& text) {
        std::string file = scratch.Write("damaged-" + std::to_string(text.size()), text).string();
        RunFixtureCommand("python3 '" + std::string(ZOLVANE_SOURCE_DIR) +
                          "/scripts/fixtures/zip.py' '" + (area.path() / relative).string() +
                          "' 'short.txt=" + file + "@size=5' 'link.txt=" + file +
                          "@unix=120777' 'whole.txt=" + file + "' 'odd.txt=" + file +
                          "@method=99'");
    }

    DiveTrace Trace(int threads, const char* keyword, const std::vector<int>& answers,
                    int escapeAt = 0, bool archives = true) {
        Options().iThreads = threads;
        ports.boxes.clear();
        ports.answers.assign(answers.begin(), answers.end());
        ports.defaultAnswer = BoxAnswer::Ignore;
        ports.events.assign(escapeAt > 0 ? escapeAt - 1 : 0, PumpEvent::None);
        if (escapeAt > 0)
            ports.events.push_back(PumpEvent::Escape);
        ports.pumpCalls = 0;
        ports.panes.clear();
        DiveTrace trace;
        trace.completed = Dive(keyword, "*.txt;*.zip", true, archives);
        CListEntryArray& array = list.Array();
        for (int i = 0; i < array.GetSize(); ++i)
            trace.rows.push_back(Row(array[i], array.IsFolder(i)));
        trace.log = LogLines();
        for (const ShownBox& box : ports.boxes)
            trace.boxes.push_back(box.text + " " + std::to_string(box.type));
        trace.panes = ports.panes;
        trace.scanned = list.nScanned;
        trace.workFiles = WorkFiles();
        return trace;
    }

    // A folder's entry keeps whatever file data the list last held; nothing reads it.
    static std::string Row(const ListEntry& entry, bool folder) {
        std::string row =
            std::to_string(entry.nLineOrOpen) + " " + std::to_string(entry.nPosOrRank);
        if (folder)
            row += " " + std::string(entry.pFile->path.c_str());
        else if (entry.pFile)
            row += " " + std::string(entry.pFile->path.c_str()) + " " +
                   std::to_string(entry.pFile->attributes) + " " +
                   std::to_string(entry.pFile->sizeLow) + " " +
                   std::to_string(entry.pFile->lastWrite);
        if (entry.pText)
            row += " [" + std::string(entry.pText->c_str()) + "]";
        return row;
    }

    std::string Expression() const {
        return std::string("hit") + Options().metaChars.GetText(CMetaCharSet::mcAnd).c_str() +
               Sjis("検索");
    }

    // What the dive left in the work folder (nested archives stay until the program ends).
    std::vector<std::string> WorkFiles() const {
        std::vector<std::string> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(work.path()))
            if (!entry.is_directory())
                files.push_back(entry.path().string());
        std::sort(files.begin(), files.end());
        return files;
    }

    COuterExpr compiler;
    CNoKeywords noEntries;
    NoPermissionOverride unprivileged; // c/locked.txt cannot be opened, even by root
};

struct KeywordCase {
    const char* name;
    int method; // the search method of the list
    bool expression;
    int countLines; // 0: the text from the hit on instead of the line
};

const KeywordCase kKeywords[] = {{"hit", 1, false, 1}, {"HIT", 0, false, 0}, {"expr", 0, true, 1}};

TEST_F(ParallelDiveTest, WorkersGiveWhatTheDiveAloneGives) {
    const std::vector<std::vector<int>> answerSets = {
        {BoxAnswer::Retry, BoxAnswer::Ignore}, {BoxAnswer::Abort}, {BoxAnswer::Ignore}};
    for (unsigned seed : {1u, 2u, 3u}) {
        fs::remove_all(area.path());
        fs::create_directories(area.path());
        MakeTree(seed);
        for (const KeywordCase& c : kKeywords) {
            for (bool archives : {true, false}) {
                findSpec.fMetaChars = c.expression;
                findSpec.methods.nCurSel = c.method;
                findSpec.fCountLines = c.countLines;
                std::string keyword = c.expression ? Expression() : c.name;
                for (const std::vector<int>& answers : answerSets) {
                    SCOPED_TRACE("seed " + std::to_string(seed) + " keyword " + c.name +
                                 " answers " + std::to_string(answers.front()) + " archives " +
                                 std::to_string(archives));
                    DiveTrace alone = Trace(1, keyword.c_str(), answers, 0, archives);
                    EXPECT_FALSE(alone.rows.empty());
                    EXPECT_FALSE(alone.boxes.empty()); // c/locked.txt
                    std::vector<std::string> logged = {LoadStringText(IDS_NAME_NO_CP932_FORM),
                                                       LoadStringText(IDS_LINK_BROKEN)};
                    if (archives && answers.back() != BoxAnswer::Abort)
                        logged.insert(logged.end(),
                                      {"damaged.zip;short.txt", "damaged.zip;odd.txt"});
                    for (const std::string& text : logged)
                        EXPECT_TRUE(std::any_of(
                            alone.log.begin(), alone.log.end(),
                            [&](auto& line) { return line.find(text) != std::string::npos; }))
                            << text;
                    EXPECT_EQ(dive.SearchedAhead(), 0);
                    ExpectSame(Trace(4, keyword.c_str(), answers, 0, archives), alone);
                    EXPECT_GT(dive.SearchedAhead(), 10);
                    EXPECT_GT(dive.ListingsTaken(), 4);
                }
            }
        }
    }
}

// Members with hits that workers searched keep their copies as those the dive searched
// itself: the dive alone after them reads the same copies and gives the same.
TEST_F(ParallelDiveTest, WorkersKeepTheCopiesTheRemainOptionKeeps) {
    Options().optFTRemain = 1;
    MakeTree(4);
    const std::vector<int> ignore = {BoxAnswer::Ignore};
    DiveTrace parallel = Trace(4, "hit", ignore);
    EXPECT_GT(dive.SearchedAhead(), 10);
    EXPECT_TRUE(std::any_of(parallel.workFiles.begin(), parallel.workFiles.end(),
                            [](const std::string& file) { return file.ends_with("/m.txt"); }));
    ExpectSame(parallel, Trace(1, "hit", ignore));
}

TEST_F(ParallelDiveTest, EscapeStopsWhereTheDiveAloneStops) {
    MakeTree(7);
    const std::vector<int> ignore = {BoxAnswer::Ignore};
    DiveTrace whole = Trace(1, "hit", ignore);
    ASSERT_TRUE(whole.completed);
    const int steps = ports.pumpCalls;
    ASSERT_GT(steps, 20);
    for (int k : {1, 2, steps / 5, steps / 2, steps - 3, steps}) {
        SCOPED_TRACE("escape at pump step " + std::to_string(k));
        DiveTrace alone = Trace(1, "hit", ignore, k);
        DiveTrace parallel = Trace(4, "hit", ignore, k);
        ExpectSame(parallel, alone);
        ASSERT_LE(parallel.rows.size(), whole.rows.size());
        EXPECT_TRUE(std::equal(parallel.rows.begin(), parallel.rows.end(), whole.rows.begin()));
    }
}

} // namespace
