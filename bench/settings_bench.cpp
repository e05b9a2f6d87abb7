// Start-up and exit costs of the settings file: reading every option from a full settings
// file, and writing them all back.
#include "core/match/SearchMethod.h"
#include "platform/ProfileFile.h"
#include "settings/Options.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A settings file in a folder of its own, filled by one save of the defaults plus a
// hundred method entries, as a long-used installation might hold.
std::string MakeSettingsFile() {
    std::string folder =
        (std::filesystem::temp_directory_path() / "zolvane-settings-bench").string();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::string path = folder + "/zolvane.INI";
    CProfileFile& profile = CProfileFile::Open(path);
    COptions options(profile);
    options.SaveProfile();
    CSearchMethodList methods;
    for (int i = 0; i < 100; ++i) {
        methods.names.push_back(("method " + std::to_string(i)).c_str());
        methods.attrs.push_back("111001010");
    }
    methods.nCurSel = 0;
    methods.SaveMethods(profile);
    return path;
}

// Opening the path again after another program changed the file: a fresh parse each time.
void BM_LoadOptionsAfterExternalChange(benchmark::State& state) {
    std::string path = MakeSettingsFile();
    std::string original;
    std::getline(std::ifstream(path, std::ios::binary), original, '\0');
    int flip = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            << original << "; " << (flip ^= 1) << "\n";
        state.ResumeTiming();
        CProfileFile& profile = CProfileFile::Open(path);
        COptions options(profile);
        CSearchMethodList methods(profile);
        benchmark::DoNotOptimize(options.iReadSize);
    }
}
BENCHMARK(BM_LoadOptionsAfterExternalChange);

void BM_SaveOptionsAndMethods(benchmark::State& state) {
    std::string path = MakeSettingsFile();
    CProfileFile& profile = CProfileFile::Open(path);
    COptions options(profile);
    CSearchMethodList methods(profile);
    int flip = 0;
    for (auto _ : state) {
        options.fSound = flip ^= 1; // a change, so the file is really written
        ProfileBatch exit(profile);
        options.SaveProfile();
        methods.SaveMethods(profile);
        benchmark::DoNotOptimize(exit.Commit());
    }
}
BENCHMARK(BM_SaveOptionsAndMethods);

} // namespace

BENCHMARK_MAIN();
