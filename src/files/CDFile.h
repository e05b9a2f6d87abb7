// The program's file object: a platform file that carries its own path (CP932) together
// with all the path arithmetic the program does. Separators, drives and case follow the
// platform's path rules (platform/PathRules.h); on POSIX the separator is '/' and there is
// no drive. Only Exists, OpenPath and MakeTempName touch the disk.
#pragma once

#include "core/text/CDStream.h"
#include "core/text/CDString.h"
#include "platform/CFile.h"

class CDFile : public CFile {
public:
    CDFile() = default;
    explicit CDFile(const char* text) : path(text) {}

    // The record is the path as a counted string.
    virtual void Serialize(CDStream& ar);
    // Opens the file named by `path`; failure only by result and `error`, without a message.
    virtual bool OpenPath(unsigned flags, CDFileException* error = nullptr);

    void SetPath(const char* text) { path = text; }
    void SetPath(const CDString& text) { path = text; }
    void SetPath(const CDFile& other) { path = other.path; }

    CDString GetDirectory() const; // up to and including the last separator
    CDString GetFileName() const;  // after the last separator
    // The text after the last period anywhere in the path (so a period in a folder counts
    // when the name has none); "" without a period. Points into `path`.
    const char* GetExtension() const;
    bool IsFileName() const; // non-empty and ending neither with a separator nor a drive

    // The folder, a separator when it is non-empty and has none at its end, then the name.
    void SetDirectory(const char* folder);
    // The folder of the path followed by `name` (on an empty path: the whole path).
    void SetFileName(const char* name);
    // A file or folder entry of that path exists; false when its status cannot be read.
    bool Exists() const;

    // The path becomes a temporary file name in the temporary folder (platform/TempFiles.h;
    // unique 0 creates the file). False, with the path unchanged, when the platform gives
    // no name.
    bool MakeTempName(const char* prefix, unsigned unique);
    // A name made of free text, unique in the folder of the path (or in `folder` when one is
    // given): base.ext, else base0.ext, base1.ext, ... False only when the base would have
    // to be shortened to nothing; the path then holds the last candidate.
    bool MakeUniqueName(const char* text, const char* extension, const char* folder = nullptr);
    // False for the characters a name made from free text must not hold: the double quote,
    // period, slash, backslash, colon and space.
    static bool IsValidNameChar(unsigned int code);

    CDString path;
};

// A program name: the text after the last period begins with EXE, COM or CMD in any case.
bool IsProgramName(const char* name);
