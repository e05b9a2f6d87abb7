// The file records the elements of a result array point at. A folder or file element has a
// record of its own; a line element copies four fields of directory data but no path, and
// the lines that follow one another with the same data share one record, so a hit line
// costs no record of its own. Elements never built point at one blank record.
//
// Records are counted by the elements that point at them (in use or not) and go back to a
// free list when the last one lets go; only Clear and destruction free them. An element
// whose record no other element shares has it rewritten in place, so refilling reused
// elements makes no new records.
#pragma once

#include "files/CDFileExp.h"

#include <cstdint>
#include <memory>
#include <vector>

class EntryRecords {
public:
    EntryRecords() = default;
    EntryRecords(const EntryRecords&) = delete;
    EntryRecords& operator=(const EntryRecords&) = delete;

    // The record of elements never built: empty path, all fields 0.
    const CDFileExp* Blank() const { return &blank_; }

    // Points `slot` (an element's record, Blank() or one of these records) at a record equal
    // to `file`: for a line (empty path) the record of the element before, `before`, when
    // that is a line record with the same fields. False, with `slot` unchanged, when no
    // record can be made; a path that cannot be copied throws as CDString does.
    bool Assign(const CDFileExp*& slot, const CDFileExp& file, const CDFileExp* before);

    void Clear();

private:
    struct Counted : CDFileExp {
        uint32_t uses = 0;
    };

    Counted* Owned(const CDFileExp* record);
    bool Reserve();
    void Release(const CDFileExp* record);

    CDFileExp blank_;
    std::vector<std::unique_ptr<Counted[]>> blocks_;
    std::vector<Counted*> free_; // room for every record made, so returning one never fails
    std::size_t made_ = 0;
};
