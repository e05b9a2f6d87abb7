// One document searched ahead of the dive by a worker thread: the calls the matcher made on
// its target, in order, each with what the result list reads back from the dive during that
// call (line, line text, block bytes, document offset). The dive later makes the same calls
// on the real result list, in walk order, answering the reads from here.
#pragma once

#include "core/text/CDString.h"
#include "files/CDFile.h"
#include "files/DocumentEncoding.h"

#include <cstdint>
#include <string>
#include <vector>

struct RecordedCall {
    enum Kind : uint8_t { cancelChecks, fileHit, hitLength, lineHit, releaseLine, commit };

    Kind kind = cancelChecks;
    // The encoding the document was read in at that moment (converted into CP932 unless
    // Shift-JIS).
    DocumentEncoding encoding = DocumentEncoding::ShiftJis;
    int value = 0;   // checks in a row, the adding mode, the hit length or the accept
    int64_t pos = 0; // the hit's offset (lineHit, releaseLine)
    // What the result list may read during a lineHit.
    int line = 0;
    int textAt = -1; // where bytes holds the line's text, -1 when the dive gives none
    int hitAt = 0;   // where bytes holds the block's bytes from the hit on
    int hitLeft = 0; // how many of them
    int64_t lineStart = 0;
    int64_t documentOffset = 0;
    int64_t documentEnd = 0; // the document offset just after the hit
};

class CDocumentRecording {
public:
    // What the dive does with the document when it reaches it.
    enum class Outcome {
        pending,    // the worker has not finished it yet
        replay,     // the recorded calls stand for the search
        searchHere, // the dive searches it itself (not a plain document, not opened, a read
                    // error, or a worker that was stopped)
    };

    // Empties the recording for the found file `index`, keeping the memory it had.
    void Start(int foundIndex, const char* documentPath, bool leaveToDive);
    // Drops the calls and the bytes with their memory: the dive searches the document itself.
    void Forget();

    int index = -1;
    CDString path;
    bool leftToDive = false; // the walk ahead saw an archive: the dive opens it itself
    Outcome outcome = Outcome::pending;
    std::vector<RecordedCall> calls;
    std::string bytes;       // line texts (each ended by a 0 byte) and hit bytes
    CDFile file;             // kept open when a file entry was added: its lines are read again
    EncodingCounts encoding; // the encoding the document was read in, counted once
};
