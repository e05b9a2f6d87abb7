// Dives end to end over folders the tests make: a real result list on a headless list box,
// recording ports, a main window that records what the dive asks of it, and options and
// find settings (FindSpec) of the test's own.
#pragma once

#include "core/keyword/OuterExpr.h"
#include "core/text/StringTable.h"
#include "forms/DiveBoxes.h"
#include "platform/Ports.h"
#include "platform/ProfileFile.h"
#include "platform/StopToken.h"
#include "results/CFindList.h"
#include "results/HeadlessListBox.h"
#include "search/CDive.h"
#include "search/FindSpec.h"
#include "search/MatcherHolder.h"
#include "settings/Options.h"
#include "support/FakePorts.h"
#include "support/RecordingWindow.h"
#include "support/TempDir.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The ports, with hooks that run when pane 0 changes and when a box is shown.
class DivePorts : public FakePorts {
public:
    void SetPaneText(const char* text, int pane) override;
    int Show(const char* text, int type) override;

    std::function<void(const std::string&)> onStatus;
    std::function<void()> onBox;
};

// The dive with two faults a test can ask for: a read error at the n-th block read, and
// memory running out when a file is added.
class FaultyDive : public CDive {
public:
    using CDive::CDive;
    int ReadBlock() override;

    int failingRead = 0; // 0: none
    bool memoryOut = false;

protected:
    bool HandOver(const DocumentHits& hits) override;

private:
    int reads_ = 0;
};

class DiveTest : public ::testing::Test {
protected:
    DiveTest();
    ~DiveTest() override;

    // A file below the search area.
    void Write(const std::string& relative, const std::string& bytes) {
        area.Write(relative, bytes);
    }
    std::string AreaPath() const { return area.str() + "/"; }

    // Confirms the find dialog with these fields (an empty keyword: a dive without keyword)
    // and lets the idle time run the dive; answers what the idle step answers.
    bool Dive(const char* keyword, const char* types, bool subfolders = true,
              bool archives = false);

    // The search log, line by line.
    std::vector<std::string> LogLines() const;
    // The end line a dive writes for string `id` and the counters.
    static std::string EndLine(int id, int paths, int files, int lines);
    // The entries: "D <folder>", "F <name>", "L <line number> <text>".
    std::vector<std::string> Entries() const;
    int CountBoxes(int id) const;

    TempDir settings;
    CProfileFile& profile;
    FindSpec findSpec;
    DivePorts ports;
    RecordingWindow window;
    HeadlessListBox rows{1000};
    CFindList list{findSpec};
    FaultyDive dive{findSpec};
    CMatcherHolder holder;
    CStopToken stop;                  // the running dive's stop request
    CDiveBoxes boxes;                 // the desktop program's answers to its events
    IDiveObserver* observer = &boxes; // the observer Dive() runs with
    DiveOutcome outcome;              // how the last Dive() ended
    COuterExpr* compiled = nullptr;   // the application's compiled keyword, when it has one
    TempDir area;

private:
    COptions savedOptions_;
    IResultSink* previousResults_;
};
