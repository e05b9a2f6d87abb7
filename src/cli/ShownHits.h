// A hit line as the output shows it, and where its hits lie in that form: columns, -o,
// --vimgrep and JSON count in bytes of the printed text (UTF-8, or CP932 with --raw), as rg
// counts in the bytes it prints.
#pragma once

#include "cli/DocumentLines.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A hit on a line: file offsets of its first byte and of the byte after it.
struct HitMark {
    int64_t start;
    int64_t end;
};

class CShownHits {
public:
    struct Span {
        std::size_t start; // in bytes of Text()
        std::size_t end;
        int64_t fileStart; // the hit's offset in the file
    };

    // The line's text and its hits' spans; hits outside the shown part are left out. The
    // room is reused from line to line.
    void Show(const LineText& line, const std::vector<HitMark>& marks, bool raw);

    const std::string& Text() const { return text_; }
    const std::vector<Span>& Spans() const { return spans_; }

private:
    void Append(const LineText& line, const char* bytes, std::size_t length, bool raw);

    std::string text_;
    std::string piece_;
    std::vector<Span> spans_;
};
