#include "platform/DiveFlag.h"

bool bDiving = false;

namespace {
ISearchLogSink* logSink = nullptr;
}

ISearchLogSink* InstallSearchLogSink(ISearchLogSink* sink) {
    ISearchLogSink* previous = logSink;
    logSink = sink;
    return previous;
}

void LogToSearchLog(const char* text) {
    if (logSink)
        logSink->LogLine(text);
}
