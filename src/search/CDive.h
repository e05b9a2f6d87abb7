// The dive object: one for the whole run, reused by every dive. It holds what a dive
// shares while it runs (the switches, the type list, the area, the folder walker, the
// document being read with its reading state, the matcher, the archive cursor) and is what
// the matcher reads through and reports to: blocks come from the document reader, hits go
// to the current result list.
#pragma once

#include "core/ScanTarget.h"
#include "files/CDFile.h"
#include "files/CDirWalker.h"
#include "files/CTokenList.h"
#include "files/DocumentReader.h"

#include <cstdint>

class CMatcher;
class CArchiveCursor;

class CDive : public IScanTarget {
public:
    CDive() = default;
    CDive(const CDive&) = delete;
    CDive& operator=(const CDive&) = delete;

    // The document being searched; its path is set before it is opened.
    CDFile& File() { return reader.File(); }
    const CDFile& File() const { return reader.File(); }
    void CloseFile() { reader.Close(); }
    CDocumentReader::LineInfo LineAt(int64_t pos) { return reader.LineAt(pos); }

    // What the matcher works on.
    int ReadBlock() override { return reader.ReadBlock(); }
    const BlockState& Block() const override { return reader.Block(); }
    bool CheckCancel() override;
    // Forwarded to the current result list; without one every entry is refused.
    bool AddFileHit(int mode) override;
    bool AddLineHit(int64_t filePos, const unsigned char* hit, int mode) override;
    void DropLastPending() override;
    bool CommitPending(int accept) override;

    bool subfolders = false;    // search subfolders too (fSubDir)
    bool archiveSearch = false; // search inside archives (fArc, or forced by the type list)
    CTokenList typeList;        // the file-type patterns of this dive
    CDFile area;                // its folder part is the search area
    CDocumentReader reader;     // the document (file) and its block reading state
    CDirWalker walker;
    CMatcher* matcher = nullptr; // the prepared matcher; none for a dive without keyword
    bool listOnly = false;       // the dive has no keyword (fNoKeyword)
    // Set on entering a folder; the result list clears it when it records the folder's
    // entry before the first file of that folder.
    bool newFolder = false;
    CArchiveCursor* cursor = nullptr; // steps through the members of the archives found
};
