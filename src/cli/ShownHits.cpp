/*
 * Builds the shown text piece by piece, cutting at the hit borders, so that the text's size before
 * and after each hit gives its span even where conversion changes the byte count.
 */
#include "cli/ShownHits.h"

#include "cli/LineToTerminal.h"

#include <algorithm>

void CShownHits::Append(const LineText& line, const char* bytes, std::size_t length, bool raw) {
    if (raw) {
        text_.append(bytes, length);
        return;
    }
    LineToTerminal(line, bytes, length, piece_);
    text_ += piece_;
}

void CShownHits::Show(const LineText& line, const std::vector<HitMark>& marks, bool raw) {
    text_.clear();
    spans_.clear();
    int64_t end = line.start + line.length;
    int64_t pos = line.start;
    for (const HitMark& mark : marks) {
        // Marks are expected in order of start. On a line at offset 100, hits 102-105 and 104-107
        // keep only the first, as pos is 105 by then.
        if (mark.start < pos || mark.start >= end)
            continue;
        int64_t to = std::min(mark.end, end);
        Append(line, line.bytes + (pos - line.start), static_cast<std::size_t>(mark.start - pos),
               raw);
        std::size_t from = text_.size();
        Append(line, line.bytes + (mark.start - line.start),
               static_cast<std::size_t>(to - mark.start), raw);
        spans_.push_back({from, text_.size(), mark.start});
        pos = to;
    }
    Append(line, line.bytes + (pos - line.start), static_cast<std::size_t>(end - pos), raw);
}
