// The application's dive flag and the log sink that code below the dive reports to.
#pragma once

// 1 from the dive command until the dive has ended. Clearing it cancels a running dive:
// every loop of the engine stops at its next cancel check.
extern bool bDiving;

// Lines for the search log from code that sits below the dive (walker, archives).
// The dive installs its log while it runs; without one, lines are dropped.
class ISearchLogSink {
public:
    virtual ~ISearchLogSink() = default;
    virtual void LogLine(const char* text) = 0; // CP932, without line break
};

ISearchLogSink* InstallSearchLogSink(ISearchLogSink* sink); // answers the previous sink
void LogToSearchLog(const char* text);
