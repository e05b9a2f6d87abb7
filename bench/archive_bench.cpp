// Archives: listing a ZIP of 10,000 members (once per run in a dive), extracting all of them
// in their order, and a repeated dive over them whose copies exist already (optFTRemain 1).
#include "files/CDirWalker.h"
#include "files/archives/CArchiveCursor.h"
#include "files/archives/CArchiveManager.h"

#include <archive.h>
#include <archive_entry.h>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int kMembers = 10000;

struct Fixture {
    fs::path root;
    std::string archive;
    std::string work;
};

// A stored ZIP of kMembers small text members in 100 folders, written with libarchive.
const Fixture& Generated() {
    static const Fixture fixture = [] {
        std::string pattern = (fs::temp_directory_path() / "zvbench-archive-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        Fixture f{pattern, pattern + "/big.zip", pattern + "/work"};
        fs::create_directory(f.work);
        archive* out = archive_write_new();
        archive_write_set_format_zip(out);
        archive_write_set_options(out, "zip:compression=store");
        if (archive_write_open_filename(out, f.archive.c_str()) != ARCHIVE_OK)
            std::abort();
        archive_entry* entry = archive_entry_new();
        for (int i = 0; i < kMembers; ++i) {
            std::string data = "member " + std::to_string(i) + "\n";
            std::string name =
                "folder" + std::to_string(i % 100) + "/file" + std::to_string(i) + ".txt";
            archive_entry_clear(entry);
            archive_entry_set_pathname(entry, name.c_str());
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_perm(entry, 0644);
            archive_entry_set_size(entry, static_cast<la_int64_t>(data.size()));
            archive_write_header(out, entry);
            archive_write_data(out, data.data(), data.size());
        }
        archive_entry_free(entry);
        archive_write_free(out);
        return f;
    }();
    return fixture;
}

std::unique_ptr<CArchiveManager> NewManager() {
    auto manager = std::make_unique<CArchiveManager>([](int) { return 1; });
    manager->CreateArchivers(Generated().work.c_str());
    return manager;
}

// One dive's pass over the archive: every member extracted (or its copy reused) and visited.
int DiveArchive(CArchiveCursor& cursor) {
    CDirWalker walker;
    walker.Setup(24, "*.txt;*.zip", 0, 0, false);
    cursor.Setup(false, true, walker.filter);
    CDFile current(Generated().archive.c_str());
    cursor.current = &current;
    int visited = 0;
    for (bool more = cursor.StartFile(); more; more = cursor.NextFile()) {
        ++visited;
        current.SetPath(Generated().archive.c_str());
    }
    return visited;
}

void BM_ListZip10000(benchmark::State& state) {
    Generated();
    std::size_t members = 0;
    for (auto _ : state) {
        auto manager = NewManager();
        CArchiveFile* archive = manager->GetArchive(CDFile(Generated().archive.c_str()), true);
        members = archive ? archive->members.size() : 0;
    }
    state.counters["members"] = static_cast<double>(members);
}
BENCHMARK(BM_ListZip10000)->Unit(benchmark::kMillisecond);

void BM_ExtractAllInOrder(benchmark::State& state) {
    int visited = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto manager = NewManager();
        CArchiveCursor cursor(*manager);
        manager->GetArchive(CDFile(Generated().archive.c_str()), true);
        state.ResumeTiming();
        visited = DiveArchive(cursor);
        state.PauseTiming();
        manager.reset(); // removes the copies
        state.ResumeTiming();
    }
    state.counters["members"] = visited;
}
BENCHMARK(BM_ExtractAllInOrder)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RepeatedDiveReusesCopies(benchmark::State& state) {
    auto manager = NewManager();
    CArchiveCursor cursor(*manager);
    DiveArchive(cursor); // the first dive extracts
    int visited = 0;
    for (auto _ : state)
        visited = DiveArchive(cursor);
    state.counters["members"] = visited;
}
BENCHMARK(BM_RepeatedDiveReusesCopies)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // As the programs do at start-up: without TZ every mktime of libarchive's listing looks
    // at the time-zone file again.
    setenv("TZ", ":/etc/localtime", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::error_code ignored;
    fs::remove_all(Generated().root, ignored);
    return 0;
}
