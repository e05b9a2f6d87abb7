// One document a worker thread searched ahead of the dive: the value its hit collector made
// of it, and the document kept open when it has entries (a printer reads its lines again).
// The dive hands the value on when its own walk reaches the document.
#pragma once

#include "core/text/CDString.h"
#include "files/CDFile.h"
#include "files/DocumentEncoding.h"
#include "search/DocumentHits.h"

class CSearchedAhead {
public:
    // What the dive does with the document when it reaches it.
    enum class Outcome {
        pending,    // the worker has not finished it yet
        handOver,   // the value stands for the search
        searchHere, // the dive searches it itself (not a plain document, not opened, a read
                    // error, too many hits to hold, or a worker that was stopped)
    };

    // Empties the slot for the found file `index`, keeping the memory it had.
    void Start(int foundIndex, const char* documentPath, bool leaveToDive);
    // Lets go of the hits' memory: the dive searches the document itself.
    void Forget();

    int index = -1;
    CDString path;
    bool leftToDive = false; // the walk ahead saw an archive: the dive opens it itself
    Outcome outcome = Outcome::pending;
    DocumentHits hits;
    CDFile file;             // kept open when the document has entries
    EncodingCounts encoding; // the encoding the document was read in, counted once
};
