/*
 * Looks at a document through one movable window of bytes, which covers start_ up to start_ +
 * length_. Start must come first, since it sets the descriptor and the unit size and empties the
 * window. The readers then ask Available for an offset, which refills the window when needed, and
 * only after that take a pointer with At. Such a pointer holds until the next refill. Reading uses
 * pread, so the descriptor's own file position stays where it was.
 */
#include "search/LineBytes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// Even, so that a UTF-16 unit read from an even offset is never split by the window's end.
constexpr std::size_t kWindowBytes = 64 * 1024;

} // namespace

int LineFeedBytes(DocumentEncoding encoding) {
    bool utf16 = encoding == DocumentEncoding::Utf16Le || encoding == DocumentEncoding::Utf16Be;
    return utf16 ? 2 : 1;
}

CDocumentBytes::CDocumentBytes() : window_(kWindowBytes) {}

void CDocumentBytes::Start(int fd, DocumentEncoding encoding) {
    fd_ = fd;
    encoding_ = encoding;
    unit_ = LineFeedBytes(encoding);
    start_ = 0;
    length_ = 0;
}

// With a window of 500 bytes from 1000 on, offset 1200 answers 300 without reading, while 1500 or
// 999 starts a new window exactly there. The length is zeroed before the read, so a failed one
// leaves an empty window and no stale bytes.
int64_t CDocumentBytes::Available(int64_t offset) {
    if (offset >= start_ && offset < start_ + length_)
        return start_ + length_ - offset;
    start_ = offset;
    length_ = 0;
    for (;;) {
        ssize_t got = ::pread(fd_, window_.data(), window_.size(), static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        length_ = got;
        return got;
    }
}

bool CDocumentBytes::IsFeed(const char* unit) const {
    return IsAsciiUnit(encoding_, unit, '\n');
}

// The order matters: a negative offset must not reach pread, and IsFeed may look only at bytes
// Available has vouched for. In UTF-16 an odd offset is never a feed, as it lies inside a unit.
bool CDocumentBytes::LineFeedAt(int64_t offset) {
    return offset >= 0 && offset % unit_ == 0 && Available(offset) >= unit_ && IsFeed(At(offset));
}

// A length past the window takes several rounds: 100000 bytes come as 65536 and then 34464 when
// the reads are full. On failure `out` is cut back to what the caller had in it.
bool CDocumentBytes::Append(int64_t offset, std::size_t length, std::string& out) {
    const std::size_t base = out.size();
    while (out.size() - base < length) {
        int64_t at = offset + static_cast<int64_t>(out.size() - base);
        int64_t available = Available(at);
        if (available <= 0) {
            out.resize(base);
            return false;
        }
        out.append(At(at),
                   std::min(static_cast<std::size_t>(available), length - (out.size() - base)));
    }
    return true;
}

// Windows begin where a unit begins and hold whole units but at the document's end, so a
// line that begins on a unit is looked at unit by unit.
bool CDocumentBytes::AppendLine(int64_t offset, std::size_t limit, std::string& out, bool& feed) {
    const std::size_t base = out.size();
    feed = false;
    // An offset that is not on a unit's start skips the loop and fails.
    for (int64_t at = offset; at % unit_ == 0;) {
        int64_t available = Available(at);
        if (available == 0)
            return true; // the document's end
        if (available < 0)
            break;
        const char* begin = At(at);
        int64_t end = available;
        if (unit_ == 1) {
            const void* found = std::memchr(begin, '\n', static_cast<std::size_t>(available));
            end = found ? static_cast<const char*>(found) - begin : available;
        } else {
            for (int64_t i = 0; i + unit_ <= available; i += unit_) {
                if (IsFeed(begin + i)) {
                    end = i;
                    break;
                }
            }
        }
        // `end` stays at `available` when no feed was found, so a smaller one means a feed inside
        // this window.
        feed = end < available;
        // Counts the pieces from earlier windows too, but not the feed: a line of exactly `limit`
        // bytes still passes.
        if (out.size() - base + static_cast<std::size_t>(end) > limit) {
            out.resize(base);
            return false;
        }
        out.append(begin, static_cast<std::size_t>(end));
        if (feed)
            return true;
        at += available;
    }
    out.resize(base);
    return false;
}
