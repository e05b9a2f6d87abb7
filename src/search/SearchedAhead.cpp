/*
 * Fills and empties a slot that serves one document after another: Start resets it for the next
 * found file, Member looks up a searched archive member, and Done and Forget release what it
 * holds.
 */
#include "search/SearchedAhead.h"

#include <algorithm>
#include <string>
#include <vector>

void CSearchedAhead::Start(int foundIndex, const char* documentPath, bool leaveToDive) {
    index = foundIndex;
    path = documentPath;
    leftToDive = leaveToDive;
    outcome.store(Outcome::pending, std::memory_order_relaxed);
    hits.Clear();
    Done();
    encoding = {};
    status.statusRead = false;
}

void CSearchedAhead::SetStatusInto(FindRecord& record) const {
    // The Hidden bit stays as the walk set it; every other attribute bit comes from the opened
    // document.
    record.attributes = status.attributes | (record.attributes & FileAttr::Hidden);
    record.lastWriteTime = status.lastWriteTime;
    record.sizeHigh = status.sizeHigh;
    record.sizeLow = status.sizeLow;
    record.statusRead = true;
}

void CSearchedAhead::Done() {
    file.Abort();
    members.clear();
}

CMemberAhead* CSearchedAhead::Member(int memberIndex, const char* name) {
    auto member =
        std::lower_bound(members.begin(), members.end(), memberIndex,
                         [](const CMemberAhead& m, int wanted) { return m.index < wanted; });
    if (member == members.end() || member->index != memberIndex || member->name != name)
        return nullptr;
    return &*member;
}

void CSearchedAhead::Forget() {
    // Swapping with an empty temporary frees the buffer, where clear() would keep its capacity.
    std::vector<DocumentHit>().swap(hits.hits);
    std::string().swap(hits.texts);
}
