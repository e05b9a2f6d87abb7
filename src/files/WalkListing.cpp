/*
 * Records a folder search as entries and log lines, then plays it back by index. The names of the
 * entries share one buffer, and a log line carries the number of entries present when it was
 * logged, which ties it to the entry added next.
 */
#include "files/WalkListing.h"

#include "platform/Ports.h"

#include <algorithm>
#include <cstring>

void CWalkListing::Add(const FindRecord& record) {
    // `nameAt` is the length of the buffer before the append below, so the entry has to be pushed
    // first: "ab" and then "c" get 0 and 3.
    entries_.push_back({record.attributes, record.lastWriteTime, record.sizeHigh, record.sizeLow,
                        record.throughLink, record.statusRead, names_.size()});
    names_.append(record.name, std::strlen(record.name) + 1);
}

void CWalkListing::AddLogLine(const char* text) {
    logLines_.push_back({entries_.size(), text, {}});
}

void CWalkListing::AddProblem(const char* path, const Reason& reason) {
    logLines_.push_back({entries_.size(), path, reason});
}

void CWalkListing::Fill(std::size_t index, FindRecord& record) const {
    const Entry& entry = entries_[index];
    record.attributes = entry.attributes;
    record.lastWriteTime = entry.lastWriteTime;
    record.sizeHigh = entry.sizeHigh;
    record.sizeLow = entry.sizeLow;
    record.throughLink = entry.throughLink;
    record.statusRead = entry.statusRead;
    const char* name = names_.data() + entry.nameAt;
    std::memcpy(record.name, name, std::strlen(name) + 1);
}

void CWalkListing::LogLinesBefore(std::size_t index) const {
    // Entries are only ever added, so `before` never falls from line to line and a binary search
    // finds the first line of this index.
    auto first =
        std::lower_bound(logLines_.begin(), logLines_.end(), index,
                         [](const LogLine& line, std::size_t at) { return line.before < at; });
    for (auto line = first; line != logLines_.end() && line->before == index; ++line) {
        if (line->reason.IsEmpty())
            LogToSearchLog(line->text.c_str());
        else
            LogProblemToSearchLog(line->text.c_str(), line->reason);
    }
}
