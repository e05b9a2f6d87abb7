// The document: one result set as a tag file (".tax"). It owns the result list and writes
// or reads the whole file: the version, the list's counters, entries and search log, then
// the find dialog's record (FindSpec). This is the core without any toolkit; the GUI's
// document forwards its file commands here, the command-line dive uses it directly.
//
// File layout, little-endian: version (16 bits, 170), nScanned, nPaths, nFiles, nLines
// (32 bits each), the entry count and the entries, the search log, then keyword, file
// types, area (counted strings) and fSubDir, fNoKeyword, fArc (16 bits each).
#pragma once

#include "core/text/CDString.h"
#include "platform/Reason.h"

#include <memory>
#include <string>

class CDStream;
class CFindList;
class FindSpec;

// How reading or writing a tag file ended.
struct TagFileResult {
    enum Status : int {
        ok = 0,
        cannotOpen,   // the file could not be opened or created (errnoValue says why)
        badVersion,   // a version outside 151..170 (message 660 was shown)
        badFormat,    // the file ends early, or holds a value the format does not allow
        noMemory,     // a count or length the memory cannot hold
        readFailed,   // the disk refused to read
        writeFailed,  // the disk refused to write, flush or rename (errnoValue says why)
        relativePath, // an entry or copy is named by a path that is not absolute
    };
    Status status = ok;
    int errnoValue = 0; // errno, or kNotRegularFile (platform/CFile.h)

    bool Succeeded() const { return status == ok; }
    // What failed, naming the file (a program path), and the system's reason; empty when
    // nothing failed.
    Reason Why(const char* path) const;
};

class CZolvaneDoc {
public:
    enum : int { kTagVersion = 170, kOldestTagVersion = 151 };

    // The result list shows the results of `findSpec`; the tag files carry its record.
    explicit CZolvaneDoc(FindSpec& findSpec);
    ~CZolvaneDoc();
    CZolvaneDoc(const CZolvaneDoc&) = delete;
    CZolvaneDoc& operator=(const CZolvaneDoc&) = delete;

    CFindList& List() const { return *pFindList; }

    // Writes or reads the whole file. Loading a version outside 151..170 shows message 660
    // and throws before anything changed; a failure after that leaves an empty result set
    // and the find settings (FindSpec) as they were. A loaded set shows its counters and its
    // rows in stored order.
    void Serialize(CDStream& ar);

    // Reads the tag file at `path` (a program path). Success makes it the document's path;
    // failure leaves the document untitled.
    TagFileResult OnOpenDocument(const char* path);
    // Writes the tag file at `path` without touching the document's path. The file is
    // written beside its final place and renamed over it, so a failed save leaves whatever
    // stood there before.
    TagFileResult OnSaveDocument(const char* path);

    // The save command: true when it must become "save as" (an untitled document, or one
    // read from the automatic tag file, which the save command never overwrites).
    bool NeedsSaveAs() const;
    // "Save as": a name for the current keyword that is free in the current folder; false
    // when no name can be made (then the document's own name is the proposal).
    bool ProposeSaveAsName(CDString& name) const;
    // Saves to `path` and makes it the document's path when that succeeds.
    TagFileResult SaveAs(const char* path);

    const CDString& GetPathName() const { return strPathName; }
    void SetPathName(const char* path) { strPathName = path; }

private:
    void LoadVersion(CDStream& ar);
    void LoadBody(CDStream& ar);

    FindSpec& findSpec_;
    std::unique_ptr<CFindList> pFindList;
    CDString strPathName; // empty for an untitled document
};

// The automatic tag file as a program path (CP932): "_auto_.tax" in the settings folder;
// empty when the folder's name has no CP932 form.
CDString AutoTagFileProgramPath();
// Whether `path` names the automatic tag file (names compared without regard to case).
bool IsAutoTagFile(const char* path);
