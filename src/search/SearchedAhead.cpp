#include "search/SearchedAhead.h"

#include <algorithm>
#include <string>
#include <vector>

void CSearchedAhead::Start(int foundIndex, const char* documentPath, bool leaveToDive) {
    index = foundIndex;
    path = documentPath;
    leftToDive = leaveToDive;
    outcome = Outcome::pending;
    hits.Clear();
    Done();
    encoding = {};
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
    std::vector<DocumentHit>().swap(hits.hits);
    std::string().swap(hits.texts);
}
