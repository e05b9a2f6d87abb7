/*
 * Readies a recording for its next document, or gives up what it holds.
 */
#include "search/DocumentRecording.h"

void CDocumentRecording::Start(int foundIndex, const char* documentPath, bool leaveToDive) {
    index = foundIndex;
    path = documentPath;
    leftToDive = leaveToDive;
    outcome = Outcome::pending;
    calls.clear();
    bytes.clear();
    file.Abort();
    encoding = {};
}

void CDocumentRecording::Forget() {
    // Swapping with an empty temporary releases the capacity, which clear() in Start keeps for
    // reuse.
    std::vector<RecordedCall>().swap(calls);
    std::string().swap(bytes);
}
