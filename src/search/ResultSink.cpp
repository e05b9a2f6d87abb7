/*
 * Keeps one process-wide pointer to the current result list, null until one is installed.
 */
#include "search/ResultSink.h"

#include <utility>

namespace {
IResultSink* currentResults = nullptr;
}

IResultSink* InstallCurrentResults(IResultSink* results) {
    return std::exchange(currentResults, results);
}

IResultSink* CurrentResults() {
    return currentResults;
}
