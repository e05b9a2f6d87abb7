// Rows added as a running dive adds them, for the tests and the benchmark of the result
// rows: one document of many short lines, each line one hit.
#pragma once

#include "platform/StopToken.h"
#include "search/DocumentHits.h"

#include <string>
#include <wx/event.h>

class CFindList;
class CResultRows;

class LinesDocument {
public:
    explicit LinesDocument(const char* path);

    // The file offset of the hit on line `line` (from 0).
    static int64_t HitOnLine(int line) { return static_cast<int64_t>(line) * kLineLength; }
    // The document's file entry as the first part of its value, once; null afterwards.
    const DocumentHits* FilePart();
    // The hit on line `line` (from 0) as one part of the document's value.
    const DocumentHits& LinePart(int line);

private:
    static constexpr int kLineLength = 16;

    DocumentHits part_;
    bool fileTaken_ = false;
};

// The dive flag up for the object's life, as while a dive runs. The application's idle step,
// which would start a requested dive, is held meanwhile, as a running dive holds it.
class SimulatedDive {
public:
    SimulatedDive();
    ~SimulatedDive();
    SimulatedDive(const SimulatedDive&) = delete;
    SimulatedDive& operator=(const SimulatedDive&) = delete;

    CStopToken stop;

private:
    static void Hold(wxIdleEvent&) {}
};

// During a simulated dive: the document's folder and file when they are not in the list yet,
// then its lines [first, first + count) as line hits, each followed by the dive's check for
// waiting input. Answers how often the rows painted meanwhile; false from `added` when the
// list refused a hit.
int AppendDuringDive(CFindList& list, CResultRows& rows, LinesDocument& document, int first,
                     int count, bool& added);
