#include "search/SearchedAhead.h"

#include <string>
#include <vector>

void CSearchedAhead::Start(int foundIndex, const char* documentPath, bool leaveToDive) {
    index = foundIndex;
    path = documentPath;
    leftToDive = leaveToDive;
    outcome = Outcome::pending;
    hits.Clear();
    file.Abort();
    encoding = {};
}

void CSearchedAhead::Forget() {
    std::vector<DocumentHit>().swap(hits.hits);
    std::string().swap(hits.texts);
}
