// The search log of one result list: the line naming what its dive looked for, problems met on
// the way and the end report, one per line. Saved and loaded with the results.
#pragma once

#include "core/text/CDString.h"
#include "platform/Ports.h"

class CDStream;

class CFindLog : public ISearchLogSink {
public:
    void Clear() { strLog.Empty(); }
    // A space first when bSpace, then the text.
    void Append(const char* text, bool bSpace);
    // Append, then a line break (carriage return, line feed).
    void AppendLine(const char* text, bool bSpace);
    // The whole text as one counted string.
    void Serialize(CDStream& ar);

    // Lines from the walker and the archives read like the dive's own problem lines.
    void LogLine(const char* text) override { AppendLine(text, true); }
    void LogProblem(const char* path, const Reason& reason) override;

    CDString strLog;
};
