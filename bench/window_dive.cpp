// The cost of a dive in the desktop program's window: the rows added while the dive runs,
// with the throttled repaints of the list and the status bar. Needs a display:
//
//   xvfb-run -a build/bench/window_dive [FILES] [LINES]     (default 400 files of 50 hit lines)
//
// Prints the rows, the dive's time and the time per row; compare with
//   zolvane-dive -a <the same tree> --max-lines 200000 検索
#include "app/ResultRows.h"
#include "app/ZolvaneApp.h"
#include "document/ZolvaneProgram.h"
#include "platform/Cp932.h"
#include "platform/PathRules.h"
#include "search/FindSpec.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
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
    int files = argc > 1 ? std::atoi(argv[1]) : 400;
    int lines = argc > 2 ? std::atoi(argv[2]) : 50;
    fs::path root = fs::temp_directory_path() / "zolvane-window-dive";
    fs::remove_all(root);
    WriteTree(root / "tree", files, lines);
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

    FindSpec& findSpec = app->Program().FindSettings();
    std::string area;
    DiskPathToProgram(((root / "tree").string() + "/").c_str(), area);
    findSpec.strKeyword = Cp932("検索").c_str();
    findSpec.strFileType = "*.*";
    findSpec.strArea = area.c_str();
    findSpec.PrepareSpec();
    app->Program().RequestDive();
    auto start = std::chrono::steady_clock::now();
    app->ProcessIdle();
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    int rows = app->Rows()->GetCount();
    std::printf("%d rows in %.3f s: %.1f us per row\n", rows, seconds, seconds * 1e6 / rows);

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
