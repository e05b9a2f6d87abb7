#include "search/ResultSink.h"

namespace {
IResultSink* currentResults = nullptr;
}

IResultSink* InstallCurrentResults(IResultSink* results) {
    IResultSink* previous = currentResults;
    currentResults = results;
    return previous;
}

IResultSink* CurrentResults() { return currentResults; }
