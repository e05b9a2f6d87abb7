// A main window that records what a dive and its end ask of it, installed for the lifetime
// of the object.
#pragma once

#include "platform/Ports.h"

#include <string>
#include <vector>

class RecordingWindow : public IDiveWindow {
public:
    RecordingWindow() : scope_(FrontEndPorts{.window = this}) {}
    RecordingWindow(const RecordingWindow&) = delete;
    RecordingWindow& operator=(const RecordingWindow&) = delete;

    void RestoreFromIcon() override { calls.push_back("restore"); }
    void ActivateMainWindow() override { calls.push_back("activate"); }
    void UpdateResultList() override { calls.push_back("update"); }
    std::string DocumentPath() override { return documentPath; }

    std::vector<std::string> calls;
    std::string documentPath;

private:
    ScopedPorts scope_;
};
