// One folder search made ahead of a walk by another walker: the entries it kept, in order,
// and the search log lines it wrote on the way, each with the entry it came before. A walker
// given the listing hands out the same entries and logs the same lines at the same points,
// without reading the folder again.
#pragma once

#include "platform/FindFile.h"
#include "platform/Reason.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CWalkListing {
public:
    CWalkListing(const char* searchPath, bool filesOnly)
        : searchPath_(searchPath), filesOnly_(filesOnly) {}

    bool IsFor(const char* searchPath, bool filesOnly) const {
        return filesOnly == filesOnly_ && searchPath_ == searchPath;
    }

    void Add(const FindRecord& record);
    // A line logged before the next entry is added (after the last one: at the end), and
    // something not searched, logged the same way.
    void AddLogLine(const char* text);
    void AddProblem(const char* path, const Reason& reason);

    std::size_t Size() const { return entries_.size(); }
    void Fill(std::size_t index, FindRecord& record) const;
    // Logs the lines that came before entry `index` (index Size(): the lines after the last).
    void LogLinesBefore(std::size_t index) const;

    // The folder the searching walker last reported as unreadable, once the search was made.
    std::string lastUnreadable;

private:
    struct Entry {
        uint32_t attributes;
        FileTime lastWriteTime;
        uint32_t sizeHigh;
        uint32_t sizeLow;
        bool throughLink;
        bool statusRead;
        std::size_t nameAt; // in names_, zero-terminated
    };
    struct LogLine {
        std::size_t before; // the entry it came before
        std::string text;   // the line, or the path of a problem
        Reason reason;      // empty for a plain line
    };

    std::string searchPath_;
    bool filesOnly_;
    std::vector<Entry> entries_;
    std::string names_;
    std::vector<LogLine> logLines_;
};

// Where a walker takes the listings made ahead of it, one per search, in the order it makes
// its searches.
class IListingFeed {
public:
    virtual ~IListingFeed() = default;
    // The listing of the walker's next search, made for `searchPath`; null when the walker
    // is to read the folder itself.
    virtual std::shared_ptr<const CWalkListing> NextListing(const char* searchPath,
                                                            bool filesOnly) = 0;
};
