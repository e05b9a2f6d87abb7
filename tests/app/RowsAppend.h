// Rows added as a running dive adds them, for the tests and the benchmark of the result
// rows: one document of many short lines, each line one hit.
#pragma once

#include "platform/StopToken.h"
#include "results/HitSource.h"

#include <string>
#include <wx/event.h>

class CFindList;
class CResultRows;

class LinesDocument : public IHitSource {
public:
    LinesDocument(const char* path, int lines);

    // The file offset of the hit on line `line` (from 0).
    static int64_t HitOnLine(int line) { return static_cast<int64_t>(line) * kLineLength; }
    const unsigned char* At(int64_t pos) const { return block_.buffer + pos; }

    bool IsNewFolder() const override { return newFolder_; }
    void ClearNewFolder() override { newFolder_ = false; }
    const CDString& DocumentPath() const override { return path_; }
    const FindRecord& FoundRecord() const override { return record_; }
    bool InArchive() const override { return false; }
    const CDString& BaseFolder() const override { return path_; }
    const char* NameChain() const override { return ""; }
    const char* FileChain() const override { return ""; }
    CDocumentReader::LineInfo LineAt(int64_t pos) override;
    const BlockState& Block() const override { return block_; }

private:
    static constexpr int kLineLength = 16;

    std::string text_;
    CDString path_;
    FindRecord record_;
    BlockState block_;
    bool newFolder_ = true;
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
