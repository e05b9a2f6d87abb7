// One document a worker thread searched ahead of the dive: the value its hit collector made
// of it, and the document kept open when it has entries (a printer reads its lines again);
// for an archive, the values of the members it searched. The dive hands a value on when its
// own walk reaches the document or the member.
#pragma once

#include "core/text/CDString.h"
#include "files/CDFile.h"
#include "files/DocumentEncoding.h"
#include "files/archives/MemberImage.h"
#include "platform/FindFile.h"
#include "search/DocumentHits.h"

#include <atomic>
#include <vector>

// A member of an archive searched ahead: its place in the archive's member list, its name,
// its value and, when it has entries, its image (a printer reads its lines again).
struct CMemberAhead {
    int index = -1;
    CDString name;
    DocumentHits hits;
    CMemberImage image;
    EncodingCounts encoding{};
    int progressSteps = 0; // its reading took, which the dive takes in its place
};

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
    // The dive is done with the document: its file and its members' images are let go.
    void Done();
    // The value of the member at `memberIndex` named `name`, or null.
    CMemberAhead* Member(int memberIndex, const char* name);

    int index = -1;
    CDString path;
    bool leftToDive = false; // the walk ahead saw an archive: the dive opens it itself
    // Set by the worker once the value is made; the dive reads the slot once it sees it set.
    std::atomic<Outcome> outcome{Outcome::pending};
    DocumentHits hits;
    CDFile file;                       // kept open when the document has entries
    EncodingCounts encoding;           // the encoding the document was read in, counted once
    std::vector<CMemberAhead> members; // of an archive, in the order of its member list
    FindRecord status;                 // the open document's status (statusRead once opened)

    // Sets the status of the opened document into the walk's `record` of it, which keeps
    // its name and what the name says.
    void SetStatusInto(FindRecord& record) const;
};
