// rg's JSON Lines output: a "begin" message before a file's first line, a "match" message
// per hit line with its hits, "context" messages for context lines, an "end" message with
// the file's counts, and one "summary" at the end of the run. Paths and texts are UTF-8;
// offsets count bytes of the file, hit starts and ends bytes of the line's text as printed.
#pragma once

#include "cli/ShownHits.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

class COutput;

class CJsonLines {
public:
    explicit CJsonLines(COutput& out);

    // A line of the file `path`: a hit line (`match`) or a context line.
    void Line(const std::string& path, bool match, const CShownHits& line, int number,
              int64_t offset);
    // The end of the file `path`; nothing when it printed no line.
    void EndFile(const std::string& path);
    void Summary();

private:
    struct Stats {
        int64_t matchedLines = 0;
        int64_t matches = 0;
        int64_t withMatch = 0;
    };

    // A JSON string of `text`, with `escapedTail` (JSON already) at its end.
    void Text(std::string_view text, const char* escapedTail = "");
    void Elapsed(std::chrono::steady_clock::duration taken);
    void Counts(const Stats& stats, std::chrono::steady_clock::duration taken);
    void Put(const char* text);

    COutput& out_;
    std::string buffer_; // one message, built before it is written
    bool begun_ = false; // the file's "begin" is written
    Stats file_;
    Stats run_;
    std::chrono::steady_clock::time_point runStart_;
    std::chrono::steady_clock::time_point fileStart_;
};
