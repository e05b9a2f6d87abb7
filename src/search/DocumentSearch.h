// One document searched on the dive's own thread: opened (the user asked what to do when it
// cannot be), read block by block through the dive's reader, matched into the hit collector,
// and its value handed on; a document whose reading fails is named in the log and left out.
#pragma once

#include "files/CDFile.h"
#include "files/DocumentReader.h"
#include "search/DocumentHits.h"
#include "search/HitCollector.h"

#include <functional>

class CFindLog;
class CMatcher;
class FindSpec;
struct DiveContext;

class CDocumentSearch {
public:
    // Blocks come from `readBlock`, stop checks from `stopCheck`; values (and parts of a
    // document with very many hits) go to `handOver`, whose false answer stops the dive.
    CDocumentSearch(std::function<int()> readBlock, CHitCollector::StopCheck stopCheck,
                    std::function<bool(const DocumentHits&)> handOver);

    // A run with this matcher: the reader and the collector take the find settings' line
    // switches and the options' encoding choice; problems go to `log` and the observer.
    // `lineBytes`: the values carry their hit lines in the document's bytes.
    void StartRun(const FindSpec& findSpec, const DiveContext& context, CFindLog& log,
                  bool lineBytes, CMatcher& matcher);
    void EndRun() { context_ = nullptr; }

    // The value of the next document, emptied: the caller describes the document in it.
    DocumentHits& Start();
    // Opens `name` and searches it into the value, which is then handed on; false when the
    // dive must stop. `image`: the descriptor of the archive member read into memory that
    // `name` stands for, read instead of the file; -1 for a file.
    bool Search(const char* name, int image = -1);
    // Hands on the value as it is (a document only listed, or skipped).
    bool HandOn() { return handOver_(hits_); }
    // The document being searched; its path is set before it is opened.
    CDFile& File() { return reader.File(); }
    void CloseFile() { reader.Close(); }

    CDocumentReader reader; // the document (file) and its block reading state
    int readErrors = 0;     // documents of the run whose reading failed

private:
    // The dive's collector: it reads through the dive's reading.
    class Collector : public CHitCollector {
    public:
        Collector(CDocumentReader& reader, std::function<int()> readBlock, StopCheck stopCheck)
            : CHitCollector(reader, std::move(stopCheck)), readBlock_(std::move(readBlock)) {}
        int ReadBlock() override { return readBlock_(); }

    private:
        std::function<int()> readBlock_;
    };

    // Answers of OpenForSearch.
    enum OpenAnswer : int { openDone = 1, openStop = 3, openSkip = 5 };

    // Opens the document `name` for the matcher: openDone, openStop (the user aborted) or
    // openSkip (the document is left out, its line logged).
    int OpenForSearch(const char* name, int image);
    bool OpenDocument(int image);
    bool SearchOpenDocument();
    void LogReadError(const Reason& reason);

    std::function<bool(const DocumentHits&)> handOver_;
    Collector collector_;
    DocumentHits hits_;
    const DiveContext* context_ = nullptr;
    CFindLog* log_ = nullptr;
    CMatcher* matcher_ = nullptr;
};
