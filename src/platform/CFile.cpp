#include "platform/CFile.h"

#include "platform/ErrorText.h"
#include "platform/FindFile.h"
#include "platform/PathRules.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Reading, seeking and measuring need an open file; a closed one fails as the system would.
void RequireOpen(int fd, const std::string& fileName) {
    if (fd < 0)
        throw CDFileException(CDFileException::invalidFile, EBADF, fileName);
}

int CauseOfErrno(int osError) {
    switch (osError) {
    case ENOENT:
        return CDFileException::fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return CDFileException::badPath;
    case EMFILE:
    case ENFILE:
        return CDFileException::tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return CDFileException::accessDenied;
    case EBADF:
        return CDFileException::invalidFile;
    case EINVAL:
        return CDFileException::badSeek;
    case EIO:
        return CDFileException::hardIO;
    case ETXTBSY:
    case EBUSY:
        return CDFileException::sharingViolation;
    case ENOSPC:
    case EDQUOT:
        return CDFileException::diskFull;
    default:
        return CDFileException::generic;
    }
}

int OpenMode(unsigned flags) {
    int mode = O_RDONLY;
    if (flags & CFile::modeReadWrite)
        mode = O_RDWR;
    else if (flags & CFile::modeWrite)
        mode = O_WRONLY;
    if (flags & CFile::modeCreate)
        mode |= O_CREAT | ((flags & CFile::modeNoTruncate) ? 0 : O_TRUNC);
    // O_NONBLOCK only keeps open() from waiting for a FIFO's writer; FIFOs are refused
    // right after, and regular files ignore the flag.
    return mode | O_CLOEXEC | O_NONBLOCK;
}

// The errno that stands for an open file that is no regular file, 0 for a regular one.
int NotRegularError(int fd, struct stat& st) {
    if (::fstat(fd, &st) != 0)
        return errno;
    return S_ISREG(st.st_mode) ? 0 : S_ISDIR(st.st_mode) ? EISDIR : EACCES;
}

uint32_t AttributesOfMode(mode_t mode) {
    if (S_ISDIR(mode))
        return FileAttr::Folder;
    return FileAttr::Archive | ((mode & S_IWUSR) ? 0u : FileAttr::ReadOnly);
}

} // namespace

int OpenRegularFile(const char* diskPath, int& error) {
    int fd = ::open(diskPath, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return -1;
    }
    struct stat st;
    int failure = ::fstat(fd, &st) != 0 ? errno : S_ISREG(st.st_mode) ? 0 : kNotRegularFile;
    if (failure != 0) {
        ::close(fd);
        error = failure;
        return -1;
    }
    return fd;
}

Reason OpenErrorReason(int error) {
    return error == kNotRegularFile ? Reason(IDS_NOT_REGULAR_FILE)
                                    : Reason().Add(SystemErrorText(error));
}

CDFileException CDFileException::FromErrno(int osError, const std::string& path) {
    return CDFileException(CauseOfErrno(osError), osError, path);
}

const char* CDFileException::what() const noexcept {
    switch (m_cause) {
    case fileNotFound:
        return "file not found";
    case badPath:
        return "bad path";
    case tooManyOpenFiles:
        return "too many open files";
    case accessDenied:
        return "access denied";
    case invalidFile:
        return "file not open";
    case badSeek:
        return "bad seek";
    case hardIO:
        return "I/O error";
    case sharingViolation:
        return "file busy";
    case diskFull:
        return "disk full";
    default:
        return "file error";
    }
}

CFile::~CFile() {
    Abort();
}

bool CFile::Open(const char* path, unsigned flags, CDFileException* error) {
    Abort();
    fileName = path;
    thread_local std::string diskPath;
    if (!ProgramPathToDisk(path, diskPath)) {
        if (error)
            *error = CDFileException(CDFileException::badPath, 0, fileName);
        return false;
    }
    int fd = ::open(diskPath.c_str(), OpenMode(flags), 0666);
    if (fd < 0) {
        if (error)
            *error = CDFileException::FromErrno(errno, fileName);
        return false;
    }
    // What the folder search saw may have been replaced since by a FIFO or a device, whose
    // reading could wait or never end: the open file itself is looked at.
    struct stat st;
    int osError = NotRegularError(fd, st);
    if (osError != 0) {
        ::close(fd);
        if (error)
            *error = CDFileException(CDFileException::accessDenied, osError, fileName);
        return false;
    }
    hFile = fd;
    openedMode_ = st.st_mode;
    openedWriteTime_ = static_cast<int64_t>(st.st_mtime);
    openedSize_ = static_cast<uint64_t>(st.st_size);
    return true;
}

void CFile::StatusAtOpen(FindRecord& record) const {
    SetRecordStatus(record, openedMode_, openedWriteTime_, openedSize_);
}

unsigned CFile::Read(void* buffer, unsigned count) {
    RequireOpen(hFile, fileName);
    char* at = static_cast<char*>(buffer);
    unsigned total = 0;
    // A regular file answers a read in full except at its end; the loop only matters on file
    // systems that answer in parts (network, FUSE), so that a part is not taken for the end.
    while (total < count) {
        ssize_t got = ::read(hFile, at + total, count - total);
        if (got > 0)
            total += static_cast<unsigned>(got);
        else if (got == 0)
            break;
        else if (errno != EINTR)
            throw CDFileException::FromErrno(errno, fileName);
    }
    return total;
}

int64_t CFile::Seek(int64_t offset, SeekPosition from) {
    RequireOpen(hFile, fileName);
    int whence = from == begin ? SEEK_SET : from == current ? SEEK_CUR : SEEK_END;
    off_t position = ::lseek(hFile, static_cast<off_t>(offset), whence);
    if (position < 0)
        throw CDFileException::FromErrno(errno, fileName);
    return position;
}

int64_t CFile::GetPosition() const {
    RequireOpen(hFile, fileName);
    off_t position = ::lseek(hFile, 0, SEEK_CUR);
    if (position < 0)
        throw CDFileException::FromErrno(errno, fileName);
    return position;
}

uint64_t CFile::GetLength() const {
    RequireOpen(hFile, fileName);
    struct stat st;
    if (::fstat(hFile, &st) != 0)
        throw CDFileException::FromErrno(errno, fileName);
    return static_cast<uint64_t>(st.st_size);
}

void CFile::Close() {
    if (hFile < 0)
        return;
    int fd = hFile;
    hFile = -1;
    if (::close(fd) != 0 && errno != EINTR)
        throw CDFileException::FromErrno(errno, fileName);
}

void CFile::Abort() {
    if (hFile < 0)
        return;
    ::close(hFile);
    hFile = -1;
}

void CFile::TakeOver(CFile& other) {
    Abort();
    hFile = std::exchange(other.hFile, -1);
    fileName = std::move(other.fileName);
}

void CFile::Adopt(int descriptor, std::string name) {
    Abort();
    hFile = descriptor;
    fileName = std::move(name);
}

bool CFile::GetStatus(const char* path, CFileStatus& status) {
    std::string diskPath;
    if (!ProgramPathToDisk(path, diskPath))
        return false;
    struct stat st;
    if (::stat(diskPath.c_str(), &st) != 0 &&
        (errno != ENOENT || ::lstat(diskPath.c_str(), &st) != 0))
        return false;
    status.lastWrite = FileTime::FromUnix(st.st_mtime);
    status.size = S_ISDIR(st.st_mode) ? 0 : static_cast<uint64_t>(st.st_size);
    status.attributes = AttributesOfMode(st.st_mode);
    return true;
}
