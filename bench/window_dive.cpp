// The cost of a dive in the desktop program's window: the rows added while the dive runs,
// with the throttled repaints of the list and the status bar. Needs a display:
//
//   xvfb-run -a build/bench/window_dive [FILES] [LINES]   (a tree of FILES documents of LINES
//                                                          hit lines, default 400 x 50)
//   xvfb-run -a build/bench/window_dive --area DIR KEYWORD  (an existing tree; KEYWORD in UTF-8)
//   --dives N first: the same dive N times in the one window (the first one also pays for
//   loading the fonts of the rows' texts)
//
// Prints, for each dive, the rows, the dive's time and the time per row. bench/window_compare.py
// measures it against zolvane-dive on the same tree in one run.
#include "app/ResultRows.h"
#include "app/ZolvaneApp.h"
#include "document/ZolvaneProgram.h"
#include "platform/Cp932.h"
#include "platform/PathRules.h"
#include "search/FindSpec.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>
#include <wx/evtloop.h>

namespace fs = std::filesystem;

namespace {

std::string Cp932(const std::string& utf8) {
    std::string out;
    Utf8ToCp932(utf8, out);
    return out;
}

// FILES documents of LINES hit lines each, in 20 folders.
fs::path WriteTree(const fs::path& root, int files, int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i)
        text += Cp932("検索の行\n");
    for (int i = 0; i < files; ++i) {
        fs::path folder = root / ("d" + std::to_string(i % 20));
        fs::create_directories(folder);
        std::ofstream(folder / (std::to_string(i) + ".txt"), std::ios::binary) << text;
    }
    return root;
}

} // namespace

int main(int argc, char** argv) {
    fs::path root = fs::temp_directory_path() / ("zolvane-window-dive-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::path tree;
    std::string keyword = "検索";
    int dives = 1;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 2 && args[0] == "--dives") {
        dives = std::max(1, std::atoi(args[1].c_str()));
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() == 3 && args[0] == "--area") {
        tree = fs::absolute(args[1]);
        keyword = args[2];
    } else {
        int files = args.size() > 0 ? std::atoi(args[0].c_str()) : 400;
        int lines = args.size() > 1 ? std::atoi(args[1].c_str()) : 50;
        tree = WriteTree(root / "tree", files, lines);
    }
    fs::create_directories(root / "home");
    std::ofstream(root / "home" / "zolvane.INI")
        << "[FindOption]\nfDefTagAuto=0\nfIcon=0\niMaxLines=10000000\n";
    setenv("ZOLVANE_HOME", (root / "home").c_str(), 1);

    int wxArgc = 1;
    wchar_t name[] = L"zolvane";
    wchar_t* wxArgv[] = {name, nullptr};
    auto* app = new CZolvaneApp;
    wxApp::SetInstance(app);
    if (!wxEntryStart(wxArgc, wxArgv) || !app->CallOnInit()) {
        std::fprintf(stderr, "window_dive: no display\n");
        return 2;
    }
    wxGUIEventLoop loop;
    wxEventLoopBase::SetActive(&loop);

    // The window paints for the first time before the dive, as it has when a user starts one.
    app->Frame()->Update();
    while (loop.Pending())
        loop.Dispatch();

    FindSpec& findSpec = app->Program().FindSettings();
    std::string area;
    DiskPathToProgram((tree.string() + "/").c_str(), area);
    findSpec.strKeyword = Cp932(keyword).c_str();
    findSpec.strFileType = "*.*";
    findSpec.strArea = area.c_str();
    findSpec.PrepareSpec();
    for (int dive = 1; dive <= dives; ++dive) {
        app->Program().RequestDive();
        auto start = std::chrono::steady_clock::now();
        std::clock_t cpuStart = std::clock();
        app->ProcessIdle();
        double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        double cpu = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        int rows = app->Rows()->GetCount();
        std::printf("dive %d: %d rows in %.3f s: %.1f us per row, %.3f s of processor time\n", dive,
                    rows, seconds, seconds * 1e6 / rows, cpu);
    }

    app->Frame()->Close(true);
    while (loop.Pending())
        loop.Dispatch();
    app->ProcessIdle();
    app->OnExit();
    wxEventLoopBase::SetActive(nullptr);
    wxEntryCleanup();
    fs::remove_all(root);
    return 0;
}
