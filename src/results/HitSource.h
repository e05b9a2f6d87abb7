// What the adding operations of the result list read from the dive: the folder flag, the
// document being searched with its directory data, the archive chains of a member, and for
// line hits the read buffer and the line lookup. The dive object answers through
// DiveHitSource; tests answer with a document of their own.
#pragma once

#include "core/match/ScanTarget.h"
#include "core/text/CDString.h"
#include "files/DocumentReader.h"
#include "platform/FindFile.h"

#include <cstdint>

class IHitSource {
public:
    virtual ~IHitSource() = default;

    // Set when the dive has entered a folder whose entry is not recorded yet.
    virtual bool IsNewFolder() const = 0;
    virtual void ClearNewFolder() = 0;

    // Full path of the document being searched (for a member: its extracted copy).
    virtual const CDString& DocumentPath() const = 0;
    // Attributes, last-write time and size: the folder walk's find record of the file, or
    // the record of the archive member.
    virtual const FindRecord& FoundRecord() const = 0;

    // The document is an extracted archive member.
    virtual bool InArchive() const = 0;
    // For a member: the folder of the archive the walk found, the chain of archive and
    // member names and the chain of extracted copies (";" lists).
    virtual const CDString& BaseFolder() const = 0;
    virtual const char* NameChain() const = 0;
    virtual const char* FileChain() const = 0;

    // The line of a hit at file offset pos, and the read buffer it lies in.
    virtual CDocumentReader::LineInfo LineAt(int64_t pos) = 0;
    virtual const BlockState& Block() const = 0;
    // The offset in the document's own bytes of file offset pos of the read buffer: the
    // same, unless the document is converted from another encoding as it is read.
    virtual int64_t DocumentOffset(int64_t pos) const { return pos; }
};
