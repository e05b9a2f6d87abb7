// Whole dives as the idle step runs them, over a generated tree of 10 folders with 200
// documents of 8 KB each (one hit line in every tenth document): the walk, the opening and
// block reading, the matcher and the result list together.
#include "forms/DiveBoxes.h"
#include "platform/ProfileFile.h"
#include "platform/StopToken.h"
#include "results/CFindList.h"
#include "results/HeadlessListBox.h"
#include "search/CDive.h"
#include "search/DiveContext.h"
#include "search/DiveIdle.h"
#include "search/FindSpec.h"
#include "search/MatcherHolder.h"
#include "settings/Options.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// The tree is built on the first call and the same path is returned afterwards, so both captured
// runs of BM_Dive search the same documents.
const fs::path& Tree() {
    static const fs::path root = [] {
        // mkdtemp overwrites the six X characters in place, so the string must be writable and
        // afterwards holds the name of the folder created.
        std::string pattern = (fs::temp_directory_path() / "zvbench-dive-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        std::string filler;
        // Whole lines of 55 bytes are added until 8192 is reached, so the text ends at 149 lines
        // or 8195 bytes.
        while (filler.size() < 8192)
            filler += "the quick brown fox jumps over the lazy dog 0123456789\n";
        for (int folder = 0; folder < 10; ++folder) {
            fs::path dir = fs::path(pattern) / ("folder" + std::to_string(folder));
            fs::create_directories(dir);
            for (int file = 0; file < 200; ++file) {
                std::ofstream out(dir / ("doc" + std::to_string(file) + ".txt"), std::ios::binary);
                out << filler;
                // Files 0, 10, 20 up to 190 get the line: 20 in a folder, 200 in the tree.
                if (file % 10 == 0)
                    out << "needle here\n";
            }
        }
        return fs::path(pattern);
    }();
    return root;
}

void BM_Dive(benchmark::State& state, const char* keyword) {
    CProfileFile& profile = CProfileFile::Open("");
    FindSpec findSpec(profile);
    CFindList list(findSpec);
    HeadlessListBox rows(40);
    list.Create(rows);
    CDive dive(findSpec);
    dive.PointAt(list);
    CMatcherHolder holder;
    findSpec.strKeyword = keyword;
    findSpec.strFileType = "*.txt";
    // This call builds the tree if need be, before the loop starts, so generating it is not timed.
    findSpec.strArea = (Tree().string() + "/").c_str();
    // Must follow the three assignments above and precede the loop, which takes the area's path
    // and the types from the prepared members.
    findSpec.PrepareSpec();
    CStopToken stop;
    CDiveBoxes boxes;
    for (auto _ : state) {
        dive.Prepare(findSpec.preparedArea.path, findSpec.preparedTypes.GetText(), true, false);
        if (!RunDive(dive, holder, nullptr, DiveContext{stop, Options(), boxes}).Completed())
            state.SkipWithError("the dive did not complete");
    }
    // The count left after the last dive stands for each dive: 2000 documents over 5 iterations
    // give 10,000, which kIsRate divides by the measured seconds.
    state.counters["documents"] = benchmark::Counter(
        list.nScanned * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["lines"] = list.nLines;
}

BENCHMARK_CAPTURE(BM_Dive, keyword, "needle")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Dive, no_keyword, "")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
