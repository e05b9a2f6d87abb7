#include "results/EntryRecords.h"

#include <algorithm>
#include <new>

namespace {

// Blocks of records grow with the records made, from a few kilobytes to a few megabytes.
constexpr std::size_t kFirstRecords = 64;
constexpr std::size_t kMostRecords = 65536;

bool SameData(const CDFileExp& a, const CDFileExp& b) {
    return a.attributes == b.attributes && a.lastWrite == b.lastWrite && a.sizeHigh == b.sizeHigh &&
           a.sizeLow == b.sizeLow;
}

void CopyRecord(CDFileExp& target, const CDFileExp& file) {
    target.path = file.path;
    target.attributes = file.attributes;
    target.lastWrite = file.lastWrite;
    target.sizeHigh = file.sizeHigh;
    target.sizeLow = file.sizeLow;
}

} // namespace

bool EntryRecords::Assign(const CDFileExp*& slot, const CDFileExp& file, const CDFileExp* before) {
    if (file.path.IsEmpty() && before && before->path.IsEmpty() && SameData(*before, file)) {
        if (slot != before) {
            if (Counted* shared = Owned(before))
                ++shared->uses;
            Release(slot);
            slot = before;
        }
        return true;
    }
    if (Counted* own = Owned(slot); own && own->uses == 1) {
        CopyRecord(*own, file);
        return true;
    }
    if (!Reserve())
        return false;
    // The record leaves the free list only once it is filled, so a path that cannot be
    // copied leaves it there.
    Counted* fresh = free_.back();
    CopyRecord(*fresh, file);
    free_.pop_back();
    fresh->uses = 1;
    Release(slot);
    slot = fresh;
    return true;
}

void EntryRecords::Clear() {
    free_ = {};
    blocks_.clear();
    made_ = 0;
}

// Every record but the blank one lives in the blocks, made there as non-const objects.
EntryRecords::Counted* EntryRecords::Owned(const CDFileExp* record) {
    if (record == &blank_)
        return nullptr;
    return const_cast<Counted*>(static_cast<const Counted*>(record));
}

bool EntryRecords::Reserve() {
    if (!free_.empty())
        return true;
    std::size_t count = std::clamp(made_, kFirstRecords, kMostRecords);
    std::unique_ptr<Counted[]> block(new (std::nothrow) Counted[count]);
    if (!block)
        return false;
    try {
        blocks_.reserve(blocks_.size() + 1);
        free_.reserve(made_ + count);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // Taken from the back, the records are handed out in address order.
    for (std::size_t k = count; k-- > 0;)
        free_.push_back(&block[k]);
    blocks_.push_back(std::move(block));
    made_ += count;
    return true;
}

void EntryRecords::Release(const CDFileExp* record) {
    Counted* own = Owned(record);
    if (own && --own->uses == 0)
        free_.push_back(own);
}
