/*
 * Copies a stream into a fresh folder and then redirects the area to it. Make records each path as
 * soon as it exists, so the destructor can clean up after a failure halfway as well as after a
 * success.
 */
#include "cli/StreamCopy.h"

#include "cli/CliMessages.h"
#include "cli/DiveArguments.h"
#include "platform/PathRules.h"
#include "platform/TempFiles.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Copies everything from `in` to `out`; 0, or the errno of the failed read (`reading`
// true) or write.
int CopyAll(int in, int out, bool& reading) {
    char buffer[64 * 1024];
    for (;;) {
        ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        // Tells the caller which side failed: true while a read's result is judged, false during
        // the writes.
        reading = true;
        if (got <= 0)
            return got < 0 ? errno : 0;
        reading = false;
        // A write may take fewer bytes than asked, so the rest is offered again.
        for (ssize_t written = 0; written < got;) {
            ssize_t put = ::write(out, buffer + written, static_cast<std::size_t>(got - written));
            if (put < 0 && errno == EINTR)
                continue;
            if (put < 0)
                return errno;
            written += put;
        }
    }
}

} // namespace

// The file goes first, because rmdir removes only an empty folder.
CStreamCopy::~CStreamCopy() {
    if (!file_.empty())
        ::unlink(file_.c_str());
    if (!folder_.empty())
        ::rmdir(folder_.c_str());
}

bool CStreamCopy::Make(DiveArea& area, std::string& problem) {
    std::string temp;
    std::string diskTemp;
    if (!GetTempFolder(temp) || !ProgramPathToDisk(temp.c_str(), diskTemp)) {
        problem = Say(CliText::tempFolderUnusable);
        return false;
    }
    std::string pattern = diskTemp + "zdvXXXXXX";
    if (!::mkdtemp(pattern.data())) {
        problem = diskTemp + ": " + std::strerror(errno);
        return false;
    }
    folder_ = pattern;
    std::string diskName;
    ProgramPathToDisk(area.fileName.c_str(), diskName);
    file_ = folder_ + "/" + diskName;
    int out = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0) {
        problem = file_ + ": " + std::strerror(errno);
        // Nothing was created under this name, so the destructor must not unlink it.
        file_.clear();
        return false;
    }
    bool fromStdin = area.given == "-";
    int in = fromStdin ? STDIN_FILENO : ::open(area.given.c_str(), O_RDONLY | O_CLOEXEC);
    bool reading = true;
    // A failed open leaves reading true, so the message names the given path and not the copy.
    int error = in < 0 ? errno : CopyAll(in, out, reading);
    if (in >= 0 && !fromStdin)
        ::close(in);
    // Some file systems report a failed write only at close. An earlier error is kept, as it came
    // first.
    if (::close(out) != 0 && error == 0) {
        error = errno;
        reading = false;
    }
    if (error != 0) {
        problem = (reading ? area.given : file_) + ": " + std::strerror(error);
        return false;
    }
    std::string folder;
    if (!DiskPathToProgram((folder_ + "/").c_str(), folder)) {
        problem = Say(CliText::noShiftJisName, {folder_});
        return false;
    }
    // Set last, so a failure leaves the area's folder as it was.
    area.folder = folder;
    return true;
}
