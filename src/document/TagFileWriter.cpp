#include "document/TagFileWriter.h"

#include "platform/LeftTemporaries.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

const char kTemporaryStem[] = ".tax-";

std::string FolderOf(const std::string& path) {
    std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The permissions a newly created file gets, as open() with 0666 would give them.
mode_t CreationMode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

CTagFileWriter::CTagFileWriter(std::string diskPath) : path_(std::move(diskPath)) {}

CTagFileWriter::~CTagFileWriter() {
    Discard();
}

// A hidden name of bounded length, so that a long target name cannot make it too long. What
// killed saves left in the folder goes first.
bool CTagFileWriter::Begin() {
    std::string folder = FolderOf(path_);
    int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        RemoveLeftTemporaries(folderFd, kTemporaryStem);
        ::close(folderFd);
    }
    tempPath_ = (folder == "/" ? "" : folder) + "/" + OwnTemporaryPrefix(kTemporaryStem) + "XXXXXX";
    int fd = ::mkstemp(tempPath_.data());
    if (fd < 0) {
        error_ = errno;
        tempPath_.clear();
        return false;
    }
    ::fchmod(fd, CreationMode()); // mkstemp makes it private; a tag file is an ordinary file
    file_ = ::fdopen(fd, "wb");
    if (!file_) {
        error_ = errno;
        ::close(fd);
        Discard();
        return false;
    }
    return true;
}

bool CTagFileWriter::Commit() {
    if (!file_)
        return false;
    if (std::fflush(file_) != 0 || ::fsync(::fileno(file_)) != 0)
        return Fail();
    std::FILE* file = std::exchange(file_, nullptr);
    if (std::fclose(file) != 0)
        return Fail();
    if (::rename(tempPath_.c_str(), path_.c_str()) != 0)
        return Fail();
    tempPath_.clear();
    return true;
}

bool CTagFileWriter::Fail() {
    error_ = errno;
    Discard();
    return false;
}

void CTagFileWriter::Discard() {
    if (file_)
        std::fclose(std::exchange(file_, nullptr));
    if (!tempPath_.empty())
        ::unlink(tempPath_.c_str());
    tempPath_.clear();
}
