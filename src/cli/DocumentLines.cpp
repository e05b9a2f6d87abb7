#include "cli/DocumentLines.h"

#include "platform/Cp932.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The binary test looks at as much of the start as a dive's first block usually holds.
constexpr int64_t kBinaryProbe = 64 * 1024;

// A byte that cannot lead a double-byte character ends one (as its trail byte) or is one, so
// the byte after it always begins a character.
bool EndsCharacter(unsigned char byte) {
    return !IsCp932LeadByte(byte);
}

} // namespace

CDocumentLines::CDocumentLines() : window_(kWindowBytes) {}

CDocumentLines::~CDocumentLines() {
    Detach();
}

bool CDocumentLines::Attach(int fd) {
    Detach();
    fd_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    windowLength_ = 0;
    atEnd_ = false;
    error_ = fd_ < 0 ? errno : 0;
    return fd_ >= 0;
}

int64_t CDocumentLines::Size() const {
    struct stat status = {};
    return fd_ >= 0 && ::fstat(fd_, &status) == 0 ? static_cast<int64_t>(status.st_size) : 0;
}

void CDocumentLines::Detach() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

// Fills the window from `from` with `length` bytes (at most its size, fewer bytes only at
// the end of the file).
bool CDocumentLines::Load(int64_t from, int64_t length) {
    windowStart_ = std::max<int64_t>(from, 0);
    windowLength_ = 0;
    atEnd_ = false;
    while (windowLength_ < length) {
        ssize_t got =
            ::pread(fd_, window_.data() + windowLength_,
                    static_cast<size_t>(length - windowLength_), windowStart_ + windowLength_);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error_ = errno;
            atEnd_ = true;
            return false;
        }
        if (got == 0) {
            atEnd_ = true;
            break;
        }
        windowLength_ += got;
    }
    return true;
}

bool CDocumentLines::Covers(int64_t from, int64_t to) const {
    int64_t end = windowStart_ + windowLength_;
    return from >= windowStart_ && (to <= end || (atEnd_ && from <= end));
}

// Only the probe is read: the first hit line lies further on in most documents with few
// hits, and a full window from the start would be read for nothing.
bool CDocumentLines::LooksBinary() {
    if (!Covers(0, kBinaryProbe) && !Load(0, kBinaryProbe))
        return false;
    int64_t probe = std::min(windowLength_, kBinaryProbe);
    return std::memchr(window_.data(), 0, static_cast<size_t>(probe)) != nullptr;
}

// The offset of the first line feed in [from, limit); the end of the file when it comes
// first; -1 when neither lies in that range.
int64_t CDocumentLines::FindLineEnd(int64_t from, int64_t limit) {
    if (!Covers(from, limit))
        Load(from);
    int64_t end = std::min(limit, windowStart_ + windowLength_);
    if (from >= end)
        return atEnd_ ? end : -1;
    const void* found = std::memchr(At(from), '\n', static_cast<size_t>(end - from));
    if (found)
        return from + (static_cast<const char*>(found) - At(from));
    return atEnd_ && end == windowStart_ + windowLength_ ? end : -1;
}

// The offset just after the last line feed in [limit, end), 0 when the file's start comes
// first; -1 when neither lies in that range.
int64_t CDocumentLines::FindLineStart(int64_t end, int64_t limit) {
    limit = std::max<int64_t>(limit, 0);
    if (!Covers(limit, end))
        Load(end - kWindowBytes);
    limit = std::max(limit, windowStart_);
    for (int64_t pos = end; pos > limit; --pos)
        if (*At(pos - 1) == '\n')
            return pos;
    return limit == 0 ? 0 : -1;
}

LineText CDocumentLines::LineAt(int64_t lineStart, int64_t place) {
    if (place - lineStart <= kMaxShown) {
        if (!Covers(lineStart, place + kMaxShown))
            Load(lineStart);
        int64_t end = FindLineEnd(place, lineStart + kMaxShown + 1);
        if (end >= 0)
            return Cut(lineStart, end, lineStart);
    }
    return Cut(lineStart, -1, place);
}

LineText CDocumentLines::LineBefore(int64_t lineStart) {
    LineText none;
    none.length = -1;
    if (lineStart <= 0)
        return none;
    int64_t end = lineStart - 1; // the line feed
    int64_t start = FindLineStart(end, end - kMaxShown);
    // A line too long to show ends the context: where it begins is not known.
    LineText text =
        start >= 0 ? Cut(start, end, start) : Cut(end - kMaxShown * 3 / 2, end, end - kMaxShown);
    text.lineStart = start;
    return text;
}

// The shown part of the line [lineStart, lineEnd) (lineEnd -1: beyond the window): all of it
// when it fits, else kMaxShown bytes that begin at a character near `place`, never ending
// inside a double-byte character.
LineText CDocumentLines::Cut(int64_t lineStart, int64_t lineEnd, int64_t place) {
    LineText text;
    text.lineStart = lineStart;
    int64_t begin = place;
    if (place > lineStart) {
        int64_t from = std::max(lineStart, place - kMaxShown / 2);
        if (!Covers(from, place + kMaxShown))
            Load(from);
        for (int64_t pos = std::max(from, windowStart_); pos < place; ++pos) {
            if (EndsCharacter(static_cast<unsigned char>(*At(pos)))) {
                begin = pos + 1;
                break;
            }
        }
    }
    if (!Covers(begin, begin + kMaxShown))
        Load(begin);
    int64_t available = windowStart_ + windowLength_;
    int64_t stop = lineEnd >= 0 ? std::min(lineEnd, begin + kMaxShown)
                                : std::min(available, begin + kMaxShown);
    stop = std::min(stop, available);
    // A line feed ends a character, so only a cut needs the walk over the characters.
    int64_t pos = stop == lineEnd ? stop : begin;
    while (pos < stop) {
        int width = IsCp932LeadByte(static_cast<unsigned char>(*At(pos))) ? 2 : 1;
        if (pos + width > stop)
            break;
        pos += width;
    }
    if (pos == lineEnd && pos > begin && *At(pos - 1) == '\r')
        --pos;
    text.bytes = At(begin);
    text.start = begin;
    text.length = static_cast<int>(std::max<int64_t>(pos - begin, 0));
    bool lastLine = lineEnd < 0 || lineEnd >= available || (atEnd_ && lineEnd + 1 == available);
    text.next = lastLine ? -1 : lineEnd + 1;
    return text;
}
