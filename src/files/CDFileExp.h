// A found file or folder: its path with the attributes, last-write time and 64-bit size the
// folder walk found, as the result entries list them and the tag files store them.
#pragma once

#include "files/CDFile.h"
#include "platform/FileTime.h"

#include <cstdint>

// What a listed entry is; the value also picks its row image.
enum FileKind : int {
    kindNone = 0, // no path: a line entry
    kindProgram = 1,
    kindSystem = 2,
    kindDocument = 3,
    kindOther = 4, // part of the set, never produced
    kindFolder = 5,
};

class CDFileExp : public CDFile {
public:
    CDFileExp() = default;
    explicit CDFileExp(const char* text) : CDFile(text) {}

    // The base record followed by the four fields, each 32 bits.
    void Serialize(CDStream& ar) override;
    // Writes that record from a record that is only read.
    void Store(CDStream& ar) const;

    CDString GetAttributeText() const; // "RHSA", a space for each bit that is not set
    CDString GetTimeText() const;      // local time, "%y/%m/%d  %H:%M:%S"
    CDString GetSizeText() const;      // low 32 bits in decimal, "*" before when the size is larger
    void SetLastWrite(FileTime time);
    void SetSize(uint64_t size);
    FileKind GetKind() const;

    uint32_t attributes = 0; // FileAttr bits (platform/FindFile.h)
    int32_t lastWrite = 0;   // seconds since 1970-01-01 00:00 UTC
    uint32_t sizeHigh = 0;
    uint32_t sizeLow = 0;
};
