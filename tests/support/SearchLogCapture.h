// Records the lines that code below the dive sends to the search log, installed for the
// lifetime of the object.
#pragma once

#include "platform/Ports.h"

#include <string>
#include <vector>

class SearchLogCapture : public ISearchLogSink {
public:
    SearchLogCapture() : scope_(FrontEndPorts{.log = this}) {}
    SearchLogCapture(const SearchLogCapture&) = delete;
    SearchLogCapture& operator=(const SearchLogCapture&) = delete;

    void LogLine(const char* text) override { lines.emplace_back(text); }

    std::vector<std::string> lines;

private:
    ScopedPorts scope_;
};
