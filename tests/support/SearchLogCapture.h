// Records the lines that code below the dive sends to the search log, installed for the
// lifetime of the object.
#pragma once

#include "platform/DiveFlag.h"

#include <string>
#include <vector>

class SearchLogCapture : public ISearchLogSink {
public:
    SearchLogCapture() : previous_(InstallSearchLogSink(this)) {}
    ~SearchLogCapture() override { InstallSearchLogSink(previous_); }
    SearchLogCapture(const SearchLogCapture&) = delete;
    SearchLogCapture& operator=(const SearchLogCapture&) = delete;

    void LogLine(const char* text) override { lines.emplace_back(text); }

    std::vector<std::string> lines;

private:
    ISearchLogSink* previous_;
};
