// The platform file: an open file of the disk, named by a program path (CP932), with the
// read, seek and status services the program uses. Failures of an open file are
// CDFileException; Open reports its failure by result and an optional exception record.
#pragma once

#include "platform/CDException.h"
#include "platform/FileTime.h"
#include "platform/Reason.h"
#include "platform/StringIds.h"

#include <cstdint>
#include <string>

struct FindRecord;

class CDFileException : public CDException {
public:
    enum Cause : int {
        none = 0,
        generic, // any failure the other causes do not describe
        fileNotFound,
        badPath, // a folder of the path is missing or no folder, the name is too long,
                 // or the name has no form on the disk
        tooManyOpenFiles,
        accessDenied, // no permission, a read-only file system, or not a regular file
        invalidFile,  // the file is not open
        badSeek,      // a position before the start of the file
        hardIO,
        sharingViolation, // the file is busy (a running program's image opened for writing)
        diskFull,
    };
    CDFileException() = default;
    CDFileException(int cause, int osError, std::string path)
        : m_cause(cause), m_osError(osError), m_path(std::move(path)) {}
    // The exception for a failed system call, its cause taken from errno's value.
    static CDFileException FromErrno(int osError, const std::string& path);
    const char* what() const noexcept override;
    // The string table's text of the cause, as the program shows it.
    int CauseTextId() const { return IDS_FILE_CAUSE_FIRST + (m_cause == none ? generic : m_cause); }

    int m_cause = none;
    int m_osError = 0;  // errno of the failed call, 0 when there was none
    std::string m_path; // program path (CP932) of the file
};

// Opens a disk file for reading without ever waiting: O_NONBLOCK keeps open() from waiting
// for a FIFO's writer, and what is no regular file (a FIFO, a device, a socket, a folder) is
// closed again, since reading it could wait or never end. Answers the descriptor, or -1 with
// `error` set to errno or to kNotRegularFile.
constexpr int kNotRegularFile = -1;
int OpenRegularFile(const char* diskPath, int& error);
// The reason of an OpenRegularFile error, for a message or a log line.
Reason OpenErrorReason(int error);

struct CFileStatus {
    FileTime lastWrite;
    uint64_t size = 0;
    uint32_t attributes = 0; // FileAttr bits (platform/FindFile.h)
};

class CFile {
public:
    // Access, sharing and creation flags of Open. POSIX has no sharing modes that a reader
    // could be refused by, so the share flags are accepted and have no effect: every open
    // succeeds whatever other openers asked for.
    enum OpenFlags : unsigned {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,  // every file is opened close-on-exec anyway
        modeCreate = 0x1000,     // create, or truncate an existing file
        modeNoTruncate = 0x2000, // with modeCreate: keep an existing file as it is
    };
    enum SeekPosition : int { begin = 0, current = 1, end = 2 };

    CFile() = default;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    virtual ~CFile(); // closes an open file, as Abort does

    // Opens the regular file at `path` (CP932). Folders, devices, FIFOs and sockets are
    // refused (accessDenied), and opening never waits for a FIFO's other end. A file still
    // open is closed first.
    virtual bool Open(const char* path, unsigned flags, CDFileException* error = nullptr);
    // Reads up to `count` bytes; fewer only at the end of the file. Throws on a read error.
    virtual unsigned Read(void* buffer, unsigned count);
    // Answers the new position; throws badSeek for a position before the start.
    virtual int64_t Seek(int64_t offset, SeekPosition from);
    virtual int64_t GetPosition() const;
    virtual uint64_t GetLength() const;
    // Closes the file; throws when the system reports a failure (the file is closed anyway).
    virtual void Close();
    // Closes the file, never throwing.
    virtual void Abort();

    bool IsOpen() const { return hFile >= 0; }
    // The status the file had when Open opened it (attributes but the hidden bit, time,
    // size), set into `record`: a folder search that named the file only needs no status of
    // its own.
    void StatusAtOpen(FindRecord& record) const;
    // The open descriptor (-1 when closed), for a reader that duplicates it to read the
    // same file at its own offsets.
    int Descriptor() const { return hFile; }
    // Takes over the open file of `other` (descriptor and name), which is left closed; a
    // file still open here is closed first. Hands a file opened on one thread to another.
    void TakeOver(CFile& other);
    // Takes over `descriptor`, an open file that `name` stands for in messages; a file still
    // open here is closed first.
    void Adopt(int descriptor, std::string name);

    // The status of the entry at `path` (CP932). A symbolic link answers for its target; a
    // link whose target is missing still exists and answers for itself. False when the
    // entry cannot be found or read, for any reason.
    static bool GetStatus(const char* path, CFileStatus& status);

protected:
    int hFile = -1;       // the descriptor, -1 when closed
    std::string fileName; // the path given to Open

private:
    unsigned openedMode_ = 0;
    int64_t openedWriteTime_ = 0;
    uint64_t openedSize_ = 0;
};
