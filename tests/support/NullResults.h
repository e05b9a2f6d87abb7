// A result list that takes every entry and keeps nothing but its search log; tests derive
// from it to record what they look at.
#pragma once

#include "search/CFindLog.h"
#include "search/ResultSink.h"

class NullResults : public IResultSink {
public:
    bool AddFileHit(CDive&, int) override { return true; }
    bool AddLineHit(CDive&, int64_t, const unsigned char*, int) override { return true; }
    void ReleaseHeldLine(int64_t) override {}
    bool CommitPending(CDive&, int) override { return true; }
    void SetDiveObserver(IDiveObserver*) override {}
    void ResetResults() override {}
    void AddScanned() override {}
    ResultCounts Counts() const override { return {}; }
    void SetRedraw(bool) override {}
    void ScrollToEnd() override {}
    CFindLog& SearchLog() override { return log; }

    CFindLog log;
};
