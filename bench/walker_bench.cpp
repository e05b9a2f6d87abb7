// Folder walking: the platform search with its narrowing and the selection test, over a
// generated tree of 20 folders with 500 files each (a tenth of them *.txt).
#include "files/CDirWalker.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// The tree is built on the first call and kept, so both benchmarks walk the same one and main can
// remove it. Files 0, 10, ... 490 become *.txt: 50 a folder, 1,000 in all.
const fs::path& Tree() {
    static const fs::path root = [] {
        std::string pattern = (fs::temp_directory_path() / "zvbench-walk-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so pattern names the real folder
        // from here on.
        if (!mkdtemp(pattern.data()))
            std::abort();
        for (int folder = 0; folder < 20; ++folder) {
            fs::path dir = fs::path(pattern) / ("folder" + std::to_string(folder));
            fs::create_directories(dir);
            for (int file = 0; file < 500; ++file)
                std::ofstream(dir /
                              ("file" + std::to_string(file) + (file % 10 ? ".dat" : ".txt")));
        }
        return fs::path(pattern);
    }();
    return root;
}

// Counts the matches of each pattern in one folder, then descends into its subfolders. The folder
// must end in a slash, as patterns and names are appended directly.
int Walk(CDirWalker& walker, const std::string& folder, const char* types) {
    int files = 0;
    CTokenList list(types);
    for (int i = 0; !list.GetAt(i).IsEmpty(); ++i)
        for (bool found = walker.FindFirst((folder + list.GetAt(i).c_str()).c_str(), true); found;
             found = walker.FindNext())
            ++files;
    bool found = walker.FindFirst((folder + "*.*").c_str(), false);
    // The recursion searches with the same walker, so this level's position is set aside and put
    // back before FindNext.
    CDirWalker::Position position = walker.SavePosition();
    while (found) {
        files += Walk(walker, folder + walker.findData.name + "/", types);
        walker.RestorePosition(std::move(position));
        found = walker.FindNext();
        position = walker.SavePosition();
    }
    return files;
}

void BM_WalkTree(benchmark::State& state, const char* types) {
    // Fetched before the loop, so creating the tree is not timed.
    std::string root = Tree().string() + "/";
    CDirWalker walker;
    walker.Setup(24, types, 0, 0, false);
    int files = 0;
    for (auto _ : state)
        files = Walk(walker, root, types);
    state.counters["files"] = files;
    // The rate is based on the 20 x 500 files present, not on the matches.
    state.counters["entries/s"] = benchmark::Counter(
        10000.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(BM_WalkTree, txt, "*.txt")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WalkTree, all, "*.*")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::error_code ignored;
    fs::remove_all(Tree(), ignored);
    return 0;
}
