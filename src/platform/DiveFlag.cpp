#include "platform/DiveFlag.h"

#include <utility>

bool bDiving = false;

namespace {
ISearchLogSink* logSink = nullptr;
}

ISearchLogSink* InstallSearchLogSink(ISearchLogSink* sink) { return std::exchange(logSink, sink); }

void LogToSearchLog(const char* text) {
    if (logSink)
        logSink->LogLine(text);
}
