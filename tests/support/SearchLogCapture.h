// Records the lines that code below the dive sends to the search log, installed for the
// lifetime of the object.
#pragma once

#include "core/text/ReasonText.h"
#include "platform/Ports.h"

#include <string>
#include <vector>

class SearchLogCapture : public ISearchLogSink {
public:
    SearchLogCapture() : scope_(FrontEndPorts{.log = this}) {}
    SearchLogCapture(const SearchLogCapture&) = delete;
    SearchLogCapture& operator=(const SearchLogCapture&) = delete;

    void LogLine(const char* text) override { lines.emplace_back(text); }
    void LogProblem(const char* path, const Reason& reason) override {
        lines.push_back(ProblemLine(path, reason));
        reasons.push_back(reason);
    }

    void Clear() {
        lines.clear();
        reasons.clear();
    }

    std::vector<std::string> lines;
    std::vector<Reason> reasons; // of the problems, in their order

private:
    ScopedPorts scope_;
};
