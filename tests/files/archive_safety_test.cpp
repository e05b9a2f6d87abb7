// Members that are never extracted, links in the work folder, and the deletion safety rule:
// nothing is ever written or deleted outside the work folder.
#include "archive_fixtures.h"
#include "core/text/StringTable.h"
#include "files/archives/CArchiver.h"
#include "files/archives/WorkFolderFiles.h"
#include "support/FakePorts.h"
#include "support/SearchLogCapture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Each test extracts or deletes in `work` and then checks that `outside`, a folder next to it, was
// not touched. Extract goes through CArchiver, so the choice of extraction folder and the refusals
// are tested along with the library. The log is checked as well, since a refusal has to be
// reported with its reason.
class ArchiveSafetyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Two levels deep on purpose: from an extraction folder in here, "../../../outside" leads
        // exactly to `outside`, so a path that escaped would leave its file where the tests look.
        work = dir.str() + "/work/area";
        outside = dir.str() + "/outside";
        fs::create_directories(work);
        fs::create_directories(outside);
    }

    // Extracts with the archiver of `type` as the archive search does.
    int Extract(int type, const std::string& archive, const std::string& member,
                CDString& destination) {
        // A new archiver for each call: whatever one extraction passes on to the next can only be
        // what lies in the work folder.
        CArchiver archiver(MakeArchiverLibrary(type));
        EXPECT_TRUE(archiver.Init(type, work.c_str(), true));
        archiver.current.SetPath(archive.c_str());
        CDString folder;
        return archiver.Extract(member.c_str(), destination, folder);
    }

    // True if at least one captured line contains the text; the other lines do not matter.
    bool LogMentions(const char* text) const {
        for (const std::string& line : log.lines)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }

    TempDir dir;
    std::string work;
    std::string outside;
    FakePorts ports;
    SearchLogCapture log;
};

TEST_F(ArchiveSafetyTest, UnsafeMembersAreNeverExtracted) {
    // Stored with backslashes but asked for with '/' below. In the last name the first ".." only
    // cancels "a"; the other three climb to the folder that holds `outside`.
    std::string lzh = MakeLzh(dir, "bad.lzh",
                              {{"/tmp/zv-absolute.txt", "x", ""},
                               {"..\\..\\..\\outside\\up.txt", "x", ""},
                               {"a\\..\\..\\..\\..\\outside\\deep.txt", "x", ""}});
    // The octal modes make link.txt a symbolic link, whose data is its target, and device.txt a
    // character device. Their names are harmless, so the refusal has to come from the kind of
    // member.
    std::string zip = MakeZip(dir, "bad.zip",
                              {{"/tmp/zv-absolute.txt", "x", ""},
                               {"../../../outside/up.txt", "x", ""},
                               {"link.txt", "../../../outside", "unix=120777"},
                               {"device.txt", "", "unix=20644"}});
    struct Case {
        int type;
        std::string archive;
        std::string member;
        int reason;
    } cases[] = {
        {0, lzh, "/tmp/zv-absolute.txt", IDS_ABSOLUTE_MEMBER_PATH},
        {0, lzh, "../../../outside/up.txt", IDS_MEMBER_PATH_LEAVES},
        {0, lzh, "a/../../../../outside/deep.txt", IDS_MEMBER_PATH_LEAVES},
        {1, zip, "/tmp/zv-absolute.txt", IDS_ABSOLUTE_MEMBER_PATH},
        {1, zip, "../../../outside/up.txt", IDS_MEMBER_PATH_LEAVES},
        {1, zip, "link.txt", IDS_SYMBOLIC_LINK_MEMBER},
        {1, zip, "device.txt", IDS_SPECIAL_MEMBER},
    };
    for (const Case& c : cases) {
        log.lines.clear();
        CDString destination;
        EXPECT_EQ(Extract(c.type, c.archive, c.member, destination), erRefused) << c.member;
        EXPECT_FALSE(PathExists(destination.c_str())) << c.member;
        // One line for each refusal, naming both the member and the reason expected for it.
        ASSERT_EQ(log.lines.size(), 1u) << c.member;
        EXPECT_NE(log.lines[0].find(c.member), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(LoadStringText(c.reason)), std::string::npos) << log.lines[0];
    }
    EXPECT_TRUE(fs::is_empty(outside));
    EXPECT_FALSE(PathExists("/tmp/zv-absolute.txt"));
}

TEST_F(ArchiveSafetyTest, LinksInTheWorkFolderAreNeverFollowed) {
    std::string archive = MakeZip(dir, "a.zip", {{"b.txt", "bee", ""}, {"docs/c.txt", "sea", ""}});
    // Worked out with the program's own function, so that the test can put links in the way before
    // the archiver gets there.
    CDString folder = ExtractionFolderOf(work.c_str(), CDString(archive.c_str()));

    // The extraction folder is a link to a folder outside: the copy goes to another folder.
    fs::create_directory_symlink(outside, folder.c_str());
    CDString destination;
    EXPECT_EQ(Extract(1, archive, "b.txt", destination), erOk);
    EXPECT_EQ(std::string(destination), std::string(folder) + "_1/b.txt");
    EXPECT_TRUE(fs::is_empty(outside));
    EXPECT_TRUE(LogMentions(LoadStringText(IDS_OTHER_EXTRACTION_FOLDER)));
    // Removes the link itself, not the folder it leads to. Both names must be free again, or the
    // next steps would not work in the plain folder.
    fs::remove(folder.c_str());
    fs::remove_all(std::string(folder) + "_1");

    // A folder on the member's way is a link.
    fs::create_directory(folder.c_str());
    // The mode of a new directory depends on the umask, so it is set outright to owner only. The
    // steps below need the archiver to use this very folder, where the links are planted.
    fs::permissions(folder.c_str(), fs::perms::owner_all, fs::perm_options::replace);
    fs::create_directory_symlink(outside, std::string(folder) + "/docs");
    // Here no other folder is chosen: the extraction fails, and nothing is written through the
    // link.
    EXPECT_EQ(Extract(1, archive, "docs/c.txt", destination), erFailed);
    EXPECT_TRUE(fs::is_empty(outside));

    // A link in place of the copy is no copy: it is replaced, its target is left alone.
    WriteBytes(outside + "/target.txt", "outside");
    fs::create_symlink(outside + "/target.txt", std::string(folder) + "/b.txt");
    EXPECT_EQ(Extract(1, archive, "b.txt", destination), erOk);
    EXPECT_FALSE(fs::is_symlink(destination.c_str()));
    EXPECT_EQ(ReadBytes(destination.c_str()), "bee");
    // Had the copy been written through the link, this file would now hold "bee".
    EXPECT_EQ(ReadBytes(outside + "/target.txt"), "outside");
}

// With the root as the work folder an extraction folder could never be removed again by the
// deletion rule: nothing is extracted, and nothing is made in the root.
TEST_F(ArchiveSafetyTest, AWorkFolderWhoseCopiesCouldNotBeRemovedIsRefused) {
    std::string archive = MakeZip(dir, "a.zip", {{"b.txt", "bee", ""}});
    // Extract hands this to Init, which still accepts it; the refusal comes only when a member is
    // to be extracted.
    work = "/";
    CDString destination;
    EXPECT_EQ(Extract(1, archive, "b.txt", destination), erRefused);
    EXPECT_TRUE(LogMentions(LoadStringText(IDS_NOT_EXTRACTED)));
    EXPECT_FALSE(fs::exists(ExtractionFolderOf("/", CDString(archive.c_str())).c_str()));
}

// The path is judged as text, and each refused case breaks one part of the rule. "/wx/a/b.txt"
// begins with the letters of "/w" but lies beside it, and the paths with ".." begin inside the
// folder but lead out of it. An extraction folder directly in the work folder, such as
// "/w/a.lzh_1", has its two separators and may go.
TEST(ArchiveDeleteRule, NeedsAnAbsolutePathWithTwoSeparatorsInsideTheWorkFolder) {
    struct Case {
        const char* path;
        const char* workFolder;
        bool allowed;
    } cases[] = {
        {"/w/a.lzh_1/b.txt", "/w", true},
        {"/w/a.lzh_1", "/w", true},
        {"/x.txt", "/", false}, // one separator
        {"/w", "/w", false},    // the work folder itself
        {"/w/", "/w", false},
        {"w/a/b.txt", "w", false}, // no absolute path
        {"/other/a/b.txt", "/w", false},
        {"/wx/a/b.txt", "/w", false}, // a neighbour of the same prefix
        {"/w/../etc/passwd", "/w", false},
        {"/w/a/../../etc/passwd", "/w", false},
        {"/w/a/b.txt", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MayDelete(c.path, c.workFolder), c.allowed) << c.path << " in " << c.workFolder;
}

TEST_F(ArchiveSafetyTest, RemovalRefusesWhatLiesOutsideTheWorkFolder) {
    WriteBytes(outside + "/keep.txt", "keep");
    RemoveTree(outside.c_str(), work.c_str());
    DeleteWorkFile((outside + "/keep.txt").c_str(), work.c_str());
    // Begins with the work folder's path, and only the ".." parts lead out to `outside`; comparing
    // prefixes alone would let it through.
    RemoveTree((work + "/../../outside").c_str(), work.c_str());
    // The work folder itself must stay too; only what lies in it may be removed.
    RemoveTree(work.c_str(), work.c_str());
    EXPECT_EQ(ReadBytes(outside + "/keep.txt"), "keep");
    EXPECT_TRUE(fs::exists(work));
    // One line for each of the four calls: a refused removal is never silent.
    EXPECT_EQ(log.lines.size(), 4u);
}

// A lone lead byte has no form on the disk: the reason says so, not that the path lies
// outside the work folder.
TEST_F(ArchiveSafetyTest, ANameWithoutADiskFormIsReportedAsSuch) {
    // 0x95 opens a two-byte character, but the period after it cannot be a second byte, so the
    // name cannot be converted to UTF-8.
    std::string path = work + "/x_1/\x95.txt";
    CWorkFileWriter writer;
    Reason error;
    EXPECT_FALSE(writer.Create(path.c_str(), work.c_str(), error));
    EXPECT_EQ(error.FirstId(), IDS_NAME_NO_DISK_FORM);
    DeleteWorkFile(path.c_str(), work.c_str());
    ASSERT_EQ(log.lines.size(), 1u);
    // The line gives two reasons in a row, first that the copy was not deleted and then why. The
    // path appears in its program form, as it has no other.
    EXPECT_EQ(log.lines[0], path + " (" + LoadStringText(IDS_COPY_NOT_DELETED) +
                                LoadStringText(IDS_NAME_NO_DISK_FORM) + ")");
}

TEST_F(ArchiveSafetyTest, RemoveTreeTakesEverythingBelowWithoutFollowingLinks) {
    std::string tree = work + "/a.lzh_00000001";
    fs::create_directories(tree + "/docs/deep");
    WriteBytes(tree + "/b.txt", "x");
    WriteBytes(tree + "/a.b.txt", "x"); // two periods
    WriteBytes(tree + "/.hidden", "x");
    WriteBytes(tree + "/docs/deep/c.txt", "x");
    WriteBytes(outside + "/keep.txt", "keep");
    // Removing the tree must delete this link and the next as entries. Going through them would
    // empty `outside` or delete keep.txt.
    fs::create_directory_symlink(outside, tree + "/docs/linked");
    fs::create_symlink(outside + "/keep.txt", tree + "/file-link");

    RemoveTree(tree.c_str(), work.c_str());
    // PathExists does not follow a final link, so even a dangling link left at this place would be
    // noticed.
    EXPECT_FALSE(PathExists(tree));
    EXPECT_EQ(ReadBytes(outside + "/keep.txt"), "keep");
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(ArchiveSafetyTest, DeletingACopyThatIsALinkDeletesTheLink) {
    std::string copy = work + "/a.lzh_00000001/b.txt";
    fs::create_directories(work + "/a.lzh_00000001");
    WriteBytes(outside + "/keep.txt", "keep");
    fs::create_symlink(outside + "/keep.txt", copy);
    // The copy's path is within the rule, so the deletion goes ahead; it takes away the link and
    // leaves the file it points to.
    DeleteWorkFile(copy.c_str(), work.c_str());
    EXPECT_FALSE(PathExists(copy));
    EXPECT_EQ(ReadBytes(outside + "/keep.txt"), "keep");
    DeleteWorkFile(copy.c_str(), work.c_str()); // gone already: nothing to report
    EXPECT_TRUE(log.lines.empty());
}

} // namespace
