// The current result list as the dive and the message functions see it: where entries go
// while a dive runs and whose search log receives the dive's messages. The result list
// window implements it; the view installs its list before every dive.
#pragma once

#include <cstdint>

class CDive;
class CFindLog;

class IResultSink {
public:
    virtual ~IResultSink() = default;

    // The adding operations; a false answer refuses the entry and stops the dive.
    virtual bool AddFileHit(CDive& dive, int nMode) = 0;
    virtual bool AddLineHit(CDive& dive, int64_t nPos, const unsigned char* pHit, int nMode) = 0;
    // Takes back one hold of the held-back line added for the hit at nPos.
    virtual void ReleaseHeldLine(int64_t nPos) = 0;
    virtual bool CommitPending(CDive& dive, int bAccept) = 0;

    virtual CFindLog& SearchLog() = 0;
};

// Makes `results` the current result list (null for none); answers the one before.
IResultSink* InstallCurrentResults(IResultSink* results);
IResultSink* CurrentResults();
