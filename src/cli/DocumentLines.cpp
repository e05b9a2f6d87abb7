#include "cli/DocumentLines.h"

#include "files/EncodedSequences.h"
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
// Bytes read on either side of a hit's place to find its line: enough for most lines.
constexpr int64_t kNearBytes = 16 * 1024;

} // namespace

CDocumentLines::CDocumentLines() : window_(kWindowBytes) {}

CDocumentLines::~CDocumentLines() {
    Detach();
}

bool CDocumentLines::Attach(int fd, DocumentEncoding encoding) {
    Detach();
    encoding_ = encoding;
    bool utf16 = encoding == DocumentEncoding::Utf16Le || encoding == DocumentEncoding::Utf16Be;
    unit_ = utf16 ? 2 : 1;
    fd_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    windowLength_ = 0;
    atEnd_ = false;
    size_ = -1;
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
    if (unit_ == 1)
        return std::memchr(window_.data(), 0, static_cast<size_t>(probe)) != nullptr;
    for (int64_t pos = 0; pos + 1 < probe; pos += 2) {
        if (window_[static_cast<std::size_t>(pos)] == 0 &&
            window_[static_cast<std::size_t>(pos + 1)] == 0)
            return true;
    }
    return false;
}

// The offset of the first line feed in [from, limit); the end of the file when it comes
// first; -1 when neither lies in that range.
int64_t CDocumentLines::FindLineEnd(int64_t from, int64_t limit) {
    if (!Covers(from, limit))
        Load(from);
    int64_t end = std::min(limit, windowStart_ + windowLength_);
    if (from >= end)
        return atEnd_ ? end : -1;
    for (int64_t pos = from; pos < end;) {
        const void* found = std::memchr(At(pos), '\n', static_cast<size_t>(end - pos));
        if (!found)
            break;
        int64_t feed = pos + (static_cast<const char*>(found) - At(pos));
        // In UTF-16 the line feed's unit begins at an even offset.
        int64_t unitStart = feed - (encoding_ == DocumentEncoding::Utf16Be ? 1 : 0);
        if (unitStart >= from && IsFeedAt(unitStart))
            return unitStart;
        pos = feed + 1;
    }
    return atEnd_ && end == windowStart_ + windowLength_ ? end : -1;
}

// The offset just after the last line feed in [limit, end), 0 when the file's start comes
// first; -1 when neither lies in that range.
int64_t CDocumentLines::FindLineStart(int64_t end, int64_t limit) {
    limit = std::max<int64_t>(limit, 0);
    if (!Covers(limit, end)) {
        // Most lines are short: the bytes around `end` are read first, the whole window
        // before it only for a line that began further back.
        int64_t from = std::max(limit, end - kNearBytes);
        if (!Covers(from, end))
            Load(from, end - from + kNearBytes);
        int64_t start = LastLineStart(end, std::max(from, windowStart_));
        if (start >= 0 || from == limit)
            return start;
        Load(end - kWindowBytes);
    }
    return LastLineStart(end, std::max(limit, windowStart_));
}

// The offset just after the last line feed in [limit, end) of the window, 0 when the file's
// start comes first; -1 when neither lies in that range.
int64_t CDocumentLines::LastLineStart(int64_t end, int64_t limit) const {
    for (int64_t pos = end; pos - unit_ >= limit; --pos)
        if (IsFeedAt(pos - unit_))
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
    // Cut around the place, up to the line's end when that comes first.
    return Cut(lineStart, FindLineEnd(place, place + kMaxShown + 1), place);
}

int64_t CDocumentLines::LineStartOf(int64_t pos) {
    int64_t start = FindLineStart(pos, pos - (kWindowBytes - kMaxShown));
    return start >= 0 ? start : pos;
}

LineText CDocumentLines::LineBefore(int64_t lineStart) {
    LineText none;
    none.length = -1;
    if (lineStart <= 0)
        return none;
    int64_t end = lineStart - unit_; // the line feed
    int64_t start = FindLineStart(end, end - kMaxShown);
    // A line too long to show ends the context: where it begins is not known.
    LineText text =
        start >= 0 ? Cut(start, end, start) : Cut(end - kMaxShown * 3 / 2, end, end - kMaxShown);
    text.lineStart = start;
    return text;
}

// The shown part of the line [lineStart, lineEnd) (lineEnd -1: beyond the window): all of it
// when it fits, else kMaxShown bytes that begin at a character near `place`, never ending
// inside a character.
LineText CDocumentLines::Cut(int64_t lineStart, int64_t lineEnd, int64_t place) {
    int64_t begin = place;
    if (place > lineStart && place - lineStart <= kMaxShown / 2) {
        begin = lineStart; // a line begins with a character of its own
    } else if (place > lineStart) {
        int64_t from = place - kMaxShown / 2;
        if (!Covers(from, place + kMaxShown))
            Load(from);
        begin = CharacterStartFrom(Window(), std::max(from, windowStart_), place);
    }
    if (!Covers(begin, begin + kMaxShown))
        Load(begin);
    return CutFrom(Window(), lineStart, lineEnd, begin);
}

CDocumentLines::Bytes CDocumentLines::Window() const {
    return {window_.data(), windowStart_, windowStart_ + windowLength_, atEnd_};
}

// The line [lineStart, lineEnd) from `begin` on, as far as `text` holds it and at most
// kMaxShown bytes.
LineText CDocumentLines::CutFrom(const Bytes& text, int64_t lineStart, int64_t lineEnd,
                                 int64_t begin) const {
    LineText line;
    line.lineStart = lineStart;
    line.encoding = encoding_;
    int64_t available = text.end;
    int64_t stop = lineEnd >= 0 ? std::min(lineEnd, begin + kMaxShown)
                                : std::min(available, begin + kMaxShown);
    stop = std::min(stop, available);
    // A line feed ends a character, so only a cut needs the walk over the characters.
    int64_t pos = stop == lineEnd ? stop : WholeCharactersUpTo(text, begin, stop);
    if (pos == lineEnd && pos - unit_ >= begin && IsReturnBefore(text, pos))
        pos -= unit_;
    line.bytes = text.At(begin);
    line.start = begin;
    line.length = static_cast<int>(std::max<int64_t>(pos - begin, 0));
    int64_t next = lineEnd + unit_;
    bool lastLine = lineEnd < 0 || lineEnd >= available || (text.whole && next >= available);
    line.next = lastLine ? -1 : next;
    return line;
}

// LineAt looks for the line's end within kMaxShown bytes of the line's start (or of the
// place, for a long line): a line feed whose byte lies before its limit, or the document's
// end at it; a line whose end lies further is cut without one.
LineText CDocumentLines::CarriedLineAt(const CarriedLine& line, int64_t place) {
    if (size_ < 0)
        size_ = Size();
    const int64_t lineStart = line.start;
    const int64_t end = lineStart + line.length;
    const int64_t feedByte = end + (encoding_ == DocumentEncoding::Utf16Be ? 1 : 0);
    auto endBy = [&](int64_t limit) {
        return (line.feed ? feedByte < limit : end <= limit) ? end : -1;
    };
    Bytes text{line.bytes, lineStart, line.feed ? std::max(size_, end) : end, true};
    if (place - lineStart <= kMaxShown && endBy(lineStart + kMaxShown + 1) >= 0)
        return CutFrom(text, lineStart, end, lineStart);
    int64_t lineEnd = endBy(place + kMaxShown + 1);
    int64_t begin = place;
    if (place > lineStart && place - lineStart <= kMaxShown / 2)
        begin = lineStart;
    else if (place > lineStart)
        begin = CharacterStartFrom(text, place - kMaxShown / 2, place);
    return CutFrom(text, lineStart, lineEnd, begin);
}

bool CDocumentLines::FindsLineStart(int64_t pos, int64_t lineStart) const {
    int64_t limit = pos - (kWindowBytes - kMaxShown);
    return lineStart == 0 ? limit <= 0 : lineStart - unit_ >= limit;
}

// Whether a line feed of the document's encoding begins at `pos` (within the window).
bool CDocumentLines::IsFeedAt(int64_t pos) const {
    if (pos < windowStart_ || pos + unit_ > windowStart_ + windowLength_)
        return false;
    return pos % unit_ == 0 && IsAsciiUnit(encoding_, At(pos), '\n');
}

// Whether a carriage return ends just before `pos`.
bool CDocumentLines::IsReturnBefore(const Bytes& text, int64_t pos) const {
    return IsAsciiUnit(encoding_, text.At(pos - unit_), '\r');
}

// The first place from `from` on, before `place`, where a character surely begins; `place`
// when none is found.
int64_t CDocumentLines::CharacterStartFrom(const Bytes& text, int64_t from, int64_t place) const {
    for (int64_t pos = from; pos < place; ++pos) {
        auto byte = static_cast<unsigned char>(*text.At(pos));
        switch (encoding_) {
        case DocumentEncoding::ShiftJis:
            // A byte that cannot lead a double-byte character ends one (as its trail byte)
            // or is one, so the byte after it always begins a character.
            if (!IsCp932LeadByte(byte))
                return pos + 1;
            break;
        case DocumentEncoding::Utf8:
            if ((byte & 0xC0) != 0x80)
                return pos;
            break;
        case DocumentEncoding::Utf16Le:
        case DocumentEncoding::Utf16Be:
            if (pos % 2 == 0)
                return pos;
            break;
        default: // EUC-JP, ISO-2022-JP: ASCII ends every character
            if (byte < 0x80)
                return pos + 1;
            break;
        }
    }
    return place;
}

// The end of the last whole character of the document's encoding that ends by `stop`, the
// characters counted from `begin`.
int64_t CDocumentLines::WholeCharactersUpTo(const Bytes& text, int64_t begin, int64_t stop) const {
    const auto* first = reinterpret_cast<const unsigned char*>(text.At(begin));
    const auto* end = first + (stop - begin);
    const unsigned char* p = first;
    while (p < end) {
        int width = 1;
        switch (encoding_) {
        case DocumentEncoding::ShiftJis:
            width = IsCp932LeadByte(*p) ? 2 : 1;
            break;
        case DocumentEncoding::Utf8:
            width = std::max(Utf8SequenceAt(p, end), 1);
            break;
        case DocumentEncoding::EucJp:
            width = std::max(EucJpSequenceAt(p, end), 1);
            break;
        case DocumentEncoding::Utf16Le:
        case DocumentEncoding::Utf16Be:
            width = 2;
            break;
        case DocumentEncoding::Jis:
            break;
        }
        if (end - p < width)
            break;
        p += width;
    }
    return begin + (p - first);
}
