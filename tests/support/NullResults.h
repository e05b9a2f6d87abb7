// A result list that takes every entry and keeps nothing but its search log; tests derive
// from it to record what they look at.
#pragma once

#include "search/CFindLog.h"
#include "search/ResultSink.h"

class NullResults : public IResultSink {
public:
    bool TakeDocument(const DocumentHits&) override { return true; }
    void SetDiveObserver(IDiveObserver*) override {}
    void ResetResults() override {}
    void AddScanned() override {}
    ResultCounts Counts() const override { return {}; }
    void SetRedraw(bool) override {}
    void ScrollToEnd() override {}
    CFindLog& SearchLog() override { return log; }

    CFindLog log;
};
