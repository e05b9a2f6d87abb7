// A second dive over the same archives in the same run: the member lists are read once,
// and a member is extracted again only when its copy is gone.
#include "DiveFixture.h"
#include "files/archives/ArchiverLibrary.h"
#include "files/archives/CArchiveManager.h"

#include <string>
#include <vector>

namespace {

// What the dives asked of the archiver libraries.
struct LibraryCalls {
    int listings = 0;
    std::vector<std::string> extracted; // member paths, read into memory or extracted
};

// A real library, with its calls counted.
class CountingLibrary : public IArchiverLibrary {
public:
    CountingLibrary(std::unique_ptr<IArchiverLibrary> inner, LibraryCalls& calls)
        : inner_(std::move(inner)), calls_(calls) {}

    bool Load() override { return inner_->Load(); }
    std::unique_ptr<IMemberListing> OpenArchive(const ArchiveSource& archive) override {
        ++calls_.listings;
        return inner_->OpenArchive(archive);
    }
    int Extract(const ArchiveSource& archive, const char* memberPath, const char* workFolder,
                const char* destination) override {
        calls_.extracted.push_back(memberPath);
        return inner_->Extract(archive, memberPath, workFolder, destination);
    }
    int ReadMember(const ArchiveSource& archive, const char* memberPath, int occurrence,
                   CMemberImage& image) override {
        calls_.extracted.push_back(memberPath);
        return inner_->ReadMember(archive, memberPath, occurrence, image);
    }
    void Release() override { inner_->Release(); }

private:
    std::unique_ptr<IArchiverLibrary> inner_;
    // Only a reference, so the counters must outlive the library that holds it.
    LibraryCalls& calls_;
};

struct RepeatCase {
    const char* name;
    // The option that decides which extracted copies stay in the work folder after they were
    // searched.
    int optFTRemain;
    std::vector<std::string> extractedAgain; // by the second dive
};

class DiveArchiveRepeatTest : public DiveTest, public ::testing::WithParamInterface<RepeatCase> {
protected:
    DiveArchiveRepeatTest()
        : manager([](int type) { return Options().IsArchiverEnabled(type); },
                  [this](int type) -> std::unique_ptr<IArchiverLibrary> {
                      // A type may have no library. The null has to be passed on as it is, because
                      // a wrapper around it would fail at its first call to inner_.
                      auto library = MakeArchiverLibrary(type);
                      if (!library)
                          return nullptr;
                      return std::make_unique<CountingLibrary>(std::move(library), calls);
                  }) {
        // The option and the archivers must name the same work folder, and the archivers must
        // exist before the dive is given the manager.
        Options().strFTWorkPath = work.str().c_str();
        manager.CreateArchivers(work.str().c_str());
        dive.UseArchives(manager);
    }

    TempDir work;
    TempDir scratch;
    // Declared before manager and so destroyed after it: the libraries the manager owns write to
    // these counters.
    LibraryCalls calls;
    CArchiveManager manager;
};

TEST_P(DiveArchiveRepeatTest, TheSecondDiveExtractsOnlyTheMembersWhoseCopiesAreGone) {
    // The calls counted are the dive's own archivers'; workers read with archivers of theirs.
    Options().iThreads = 1;
    Options().optFTRemain = GetParam().optFTRemain;
    RunFixtureCommand("python3 '" + std::string(ZOLVANE_SOURCE_DIR) +
                      "/scripts/fixtures/zip.py' '" + (area.path() / "a.zip").string() +
                      "' 'hit.txt=" + scratch.Write("1", "foo").string() +
                      "' 'miss.txt=" + scratch.Write("2", "bar").string() + "'");
    ASSERT_TRUE(Dive("foo", "*.txt", true, true));
    std::vector<std::string> first = Entries();
    EXPECT_EQ(calls.extracted, (std::vector<std::string>{"hit.txt", "miss.txt"}));

    calls.extracted.clear();
    ASSERT_TRUE(Dive("foo", "*.txt", true, true));
    EXPECT_EQ(Entries(), first);
    EXPECT_EQ(calls.extracted, GetParam().extractedAgain);
    EXPECT_EQ(calls.listings, 1);
}

INSTANTIATE_TEST_SUITE_P(ByRemainOption, DiveArchiveRepeatTest,
                         ::testing::Values(RepeatCase{"Speed", 1, {"miss.txt"}},
                                           RepeatCase{
                                               "LeastWorkSpace", 0, {"hit.txt", "miss.txt"}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
