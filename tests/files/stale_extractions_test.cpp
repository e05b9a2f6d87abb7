// Extraction folders of ended programs are removed at start; what a running program holds,
// what carries no owner mark, and what is not this user's closed folder stay.
#include "files/archives/ProcessWorkFolder.h"
#include "files/archives/StaleExtractions.h"
#include "files/archives/WorkFolderFiles.h"
#include "platform/ProcessStamp.h"
#include "support/SearchLogCapture.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A process stamp of this boot that names no running process: this process's id with a
// start time it never had.
std::string EndedStamp(long pid) {
    const std::string& own = OwnStamp();
    std::string boot = own.substr(0, own.rfind('-', own.rfind('-') - 1));
    return boot + "-" + std::to_string(pid) + "-1";
}

class StaleExtractions : public testing::Test {
protected:
    fs::path Folder(const std::string& name, fs::perms perms = fs::perms::owner_all) {
        fs::path folder = work.path() / name;
        fs::create_directories(folder);
        fs::permissions(folder, perms);
        return folder;
    }
    void Mark(const fs::path& folder, const std::string& stamp) {
        work.Write(fs::relative(folder, work.path()) / (kOwnerMarkPrefix + stamp), "");
    }

    TempDir work;
    SearchLogCapture log;
};

TEST_F(StaleExtractions, FoldersOfEndedProgramsGoAndTheRestStays) {
    fs::path ended = Folder("a.zip_00000001");
    Mark(ended, EndedStamp(getpid()));
    work.Write("a.zip_00000001/sub/member.txt", "copy");
    work.Write("a.zip_00000001/sub/.zv-part-" + std::to_string(getpid()) + "-1", "half");

    fs::path held = Folder("b.zip_00000002");
    ASSERT_TRUE(MarkExtractionFolder(held.c_str(), work.str().c_str()));
    work.Write("b.zip_00000002/member.txt", "copy");

    fs::path unmarked = Folder("c.zip_00000003");
    fs::path open = Folder("d.zip_00000004", fs::perms::owner_all | fs::perms::group_read);
    Mark(open, EndedStamp(getpid()));
    fs::path target = Folder("elsewhere");
    Mark(target, EndedStamp(getpid()));
    fs::create_directory_symlink(target, work.path() / "e.zip_00000005");

    EXPECT_EQ(RemoveStaleExtractions(work.str().c_str()), 2);
    EXPECT_FALSE(fs::exists(ended));
    EXPECT_TRUE(fs::exists(held / "member.txt"));
    EXPECT_TRUE(fs::exists(unmarked));
    EXPECT_TRUE(fs::exists(open)); // not closed to others: not a folder this program made
    EXPECT_TRUE(fs::is_symlink(work.path() / "e.zip_00000005"));
    EXPECT_EQ(log.lines.size(), 0u);
    // The link's target is a folder of the work folder with only an ended mark: it goes
    // itself, but never through the link.
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(StaleExtractions, AHeldFolderLosesOnlyWhatEndedProgramsLeft) {
    fs::path shared = Folder("a.zip_00000001");
    ASSERT_TRUE(MarkExtractionFolder(shared.c_str(), work.str().c_str()));
    Mark(shared, EndedStamp(1));
    std::string endedPartial = "sub/.zv-part-1-7";
    std::string ownPartial = "sub/.zv-part-" + std::to_string(getpid()) + "-3";
    work.Write("a.zip_00000001/" + endedPartial, "half");
    work.Write("a.zip_00000001/" + ownPartial, "being written");
    work.Write("a.zip_00000001/sub/member.txt", "copy");

    EXPECT_EQ(RemoveStaleExtractions(work.str().c_str()), 0);
    EXPECT_FALSE(fs::exists(shared / endedPartial));
    EXPECT_FALSE(fs::exists(shared / (kOwnerMarkPrefix + EndedStamp(1))));
    EXPECT_TRUE(fs::exists(shared / ownPartial));
    EXPECT_TRUE(fs::exists(shared / "sub/member.txt"));
    EXPECT_TRUE(fs::exists(shared / (kOwnerMarkPrefix + OwnStamp())));
}

TEST(ProcessStamp, NamesThisProcessAndNoEndedOne) {
    EXPECT_TRUE(StampedProcessRuns(OwnStamp()));
    EXPECT_EQ(PidOfStamp(OwnStamp()), getpid());
    EXPECT_FALSE(StampedProcessRuns(EndedStamp(getpid())));
    for (const char* bad : {"", "x", "boot-abc-1", "boot-12-"})
        EXPECT_FALSE(StampedProcessRuns(bad)) << bad;
}

} // namespace

// A program killed during a dive leaves its run folder, with the extraction folders inside
// it; the run folder carries its program's mark, so the next start removes it whole.
TEST_F(StaleExtractions, ARunFolderOfAKilledProgramGoesWhole) {
    CProcessWorkFolder run;
    run.Place(work.str().c_str());
    fs::path folder = run.Claim().c_str();
    ASSERT_FALSE(folder.empty());
    fs::create_directory(folder / "a.zip_00000001");
    fs::path mark = folder / (kOwnerMarkPrefix + OwnStamp());
    ASSERT_TRUE(fs::exists(mark));
    EXPECT_EQ(RemoveStaleExtractions(work.str().c_str()), 0); // its program still runs

    fs::rename(mark, folder / (kOwnerMarkPrefix + EndedStamp(getpid())));
    EXPECT_EQ(RemoveStaleExtractions(work.str().c_str()), 1);
    EXPECT_TRUE(fs::is_empty(work.path()));
}
