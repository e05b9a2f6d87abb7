// The matcher's target on a worker thread: blocks come from the worker's own reader, and
// every call the matcher makes is written into a recording instead of reaching a result
// list. Every entry is accepted, so the recording holds what the dive's own search makes
// of the document up to the first call the real result list refuses.
#pragma once

#include "core/match/ScanTarget.h"

#include <cstddef>

class CDocumentReader;
class CStopToken;
class CDocumentRecording;
struct RecordedCall;

class CRecordingTarget : public IScanTarget {
public:
    // `stop` ends the search at the next block or hit; `maxHitBytes` is how much of the
    // block after a hit the result list may read (the longest line text it keeps).
    CRecordingTarget(CDocumentReader& reader, const CStopToken& stop, int maxHitBytes)
        : reader_(reader), stop_(stop), maxHitBytes_(maxHitBytes) {}

    // The recording the next search writes into.
    void RecordInto(CDocumentRecording& recording) {
        recording_ = &recording;
        full_ = false;
    }
    // A document with very many hits would hold them all in memory until the dive reaches
    // it: past this size its search is given up (the dive searches it itself), so the files
    // searched ahead hold at most this much each.
    static constexpr std::size_t kMaxRecording = 256 * 1024;
    bool Full() const { return full_; }

    int ReadBlock() override;
    const BlockState& Block() const override;
    bool CheckCancel() override;
    bool AddFileHit(int mode) override;
    bool AddLineHit(int64_t filePos, const unsigned char* hit, int mode) override;
    void ReleaseHeldLine(int64_t filePos) override;
    void NoteHitLength(int length) override;
    bool CommitPending(int accept) override;

private:
    RecordedCall& Add(int kind, int value);
    int KeepLineText(const char* text);
    int KeepHitBytes(const unsigned char* hit, int& left);

    CDocumentReader& reader_;
    const CStopToken& stop_;
    const int maxHitBytes_;
    int hitLength_ = 0; // of the next line hit
    CDocumentRecording* recording_ = nullptr;
    bool full_ = false;
};
