/*
 * Feeds a matcher from a string in memory and records what it reports, so tests can compare hits
 * without real files. CMatcherRig turns a string of letters into a search method, compiles the
 * keyword if it is an expression and prepares the matcher once; each call of Hits then searches
 * with a fresh CMemoryScanTarget. The target hands out the document in overlapping blocks through
 * state_ and sorts reported hits into shown ones and pending ones, which wait for CommitPending.
 */
#include "matcher_support.h"

#include "platform/Cp932.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Bytes of a full block that come again at the start of the next, so a match cut by the border can
// be seen whole. With a buffer of 1024 a block holds up to 1023 bytes, and each later one brings
// at most 767 new ones.
constexpr int kOverlap = 256;

} // namespace

CMemoryScanTarget::CMemoryScanTarget(std::string document, int bufSize)
    : document_(std::move(document)), buffer_(static_cast<std::size_t>(bufSize)) {
    state_.buffer = buffer_.data();
    state_.bufSize = bufSize;
}

void CMemoryScanTarget::Rewind() {
    state_.count = 0;
    state_.blockPos = 0;
    state_.scanStart = 0;
    filePos_ = 0;
    blocksRead = 0;
}

int CMemoryScanTarget::ReadBlock() {
    if (state_.count > 0) {
        // A block that didn't fill the buffer reached the end of the document. A full one may have
        // ended there too: a document of 1023 bytes with a buffer of 1024 gives a second block of
        // 256 bytes, all of them repeated, with scanStart at its end.
        if (state_.count < state_.bufSize - 1)
            return 0;
        state_.scanStart = kOverlap;
        filePos_ -= kOverlap;
        state_.blockPos = filePos_;
        if (filePos_ < 0)
            return -1;
    }
    // The count is compared before it goes up, so 0 makes the very first read fail.
    if (blocksRead++ == readErrorAtBlock)
        return -1;
    int64_t left = static_cast<int64_t>(document_.size()) - filePos_;
    // One byte of the buffer stays free for the zero written behind the data.
    int read = static_cast<int>(std::min<int64_t>(left, state_.bufSize - 1));
    std::memcpy(buffer_.data(), document_.data() + filePos_, static_cast<std::size_t>(read));
    filePos_ += read;
    state_.count = read;
    state_.matchStart = matchStart;
    if (read == 0)
        return 0;
    buffer_[static_cast<std::size_t>(read)] = 0;
    return read;
}

bool CMemoryScanTarget::CheckCancel() {
    ++cancelChecks;
    return cancelAfterChecks >= 0 && cancelChecks >= cancelAfterChecks;
}

bool CMemoryScanTarget::AddFileHit(int mode) {
    modes.push_back(mode);
    Entry entry;
    entry.file = true;
    (mode == amShow ? shown : pending).push_back(entry);
    return true;
}

bool CMemoryScanTarget::AddLineHit(int64_t filePos, const unsigned char* hit, int mode) {
    modes.push_back(mode);
    if (refuseAfterLines >= 0 && linesAdded_ >= refuseAfterLines)
        return false;
    ++linesAdded_;
    Entry entry;
    entry.pos = filePos;
    // A noted length belongs to one line hit only; the reset to -1 keeps it from passing to the
    // next.
    entry.length = noted_;
    noted_ = -1;
    const unsigned char* end = state_.buffer + state_.count;
    entry.head.assign(reinterpret_cast<const char*>(hit),
                      static_cast<std::size_t>(std::min<int64_t>(15, end - hit)));
    (mode == amShow ? shown : pending).push_back(entry);
    return true;
}

void CMemoryScanTarget::ReleaseHeldLine(int64_t filePos) {
    ++drops;
    for (auto entry = pending.rbegin(); entry != pending.rend(); ++entry) {
        if (!entry->file && entry->pos == filePos) {
            // The base of a reverse iterator points one element further on, so next() is needed to
            // erase the entry itself. Only the newest match goes, and the loop must end here
            // because the erase invalidates its iterator.
            pending.erase(std::next(entry).base());
            return;
        }
    }
}

// Only 1 moves the pending hits to the shown ones; with any other value they are dropped.
bool CMemoryScanTarget::CommitPending(int accept) {
    commits.push_back(accept);
    if (accept == 1)
        shown.insert(shown.end(), pending.begin(), pending.end());
    pending.clear();
    return true;
}

std::vector<int64_t> CMemoryScanTarget::ShownLines() const {
    std::vector<int64_t> lines;
    for (const Entry& entry : shown) {
        if (!entry.file)
            lines.push_back(entry.pos);
    }
    return lines;
}

int CMemoryScanTarget::ShownFiles() const {
    return static_cast<int>(
        std::count_if(shown.begin(), shown.end(), [](const Entry& e) { return e.file; }));
}

// Letters before the slash are options and everything behind it is the set of characters to skip.
// "j/-・" thus sets Shift-JIS and skips - and ・, and a letter behind the slash would switch on no
// option.
SearchMethod MethodOf(const std::string& flags) {
    SearchMethod method;
    std::string options = flags.substr(0, flags.find('/'));
    method.chKind = options.find('j') != std::string::npos ? '1' : '0';
    method.fNoCase = options.find('c') != std::string::npos;
    method.fNoWidth = options.find('w') != std::string::npos;
    method.fNoSpace = options.find('s') != std::string::npos;
    method.fNoLineBreak = options.find('l') != std::string::npos;
    method.fWord = options.find('b') != std::string::npos;
    method.fKana = options.find('k') != std::string::npos;
    method.fCompat = options.find('x') != std::string::npos;
    method.fVariants = options.find('v') != std::string::npos;
    method.fKanjiForms = options.find('f') != std::string::npos;
    if (flags.find('/') != std::string::npos)
        method.strOthers = Sjis(flags.substr(flags.find('/') + 1)).c_str();
    return method;
}

CMatcherRig::CMatcherRig(const std::string& keyword, const std::string& flags, bool metaChars,
                         const IKeywordLookup* store) {
    MatcherSetup setup;
    setup.strKeyword = keyword.c_str();
    setup.fMetaChars = metaChars;
    setup.method = MethodOf(flags);
    setup.pMetaChars = &metaChars_;
    if (metaChars) {
        // A keyword that doesn't compile ends the constructor before Prepare, which a test notices
        // through Prepared().
        if (expr_.CompileKeyword(keyword.c_str(), metaChars_, store ? *store : store_) != 1)
            return;
        setup.pExpr = &expr_;
    }
    prepared_ = matcher_.Prepare(setup) == 1;
}

std::vector<int64_t> CMatcherRig::Hits(const std::string& document, int bufSize) {
    CMemoryScanTarget target(document, bufSize);
    EXPECT_EQ(Search(target), 1);
    return target.ShownLines();
}

// Converts the text piece by piece between the marks, so each mark is a CP932 byte offset: "^ＡＢＣ
// ^aBc" gives 0 and 7.
MarkedText MarkedSjis(const std::string& utf8) {
    MarkedText result;
    std::size_t from = 0;
    for (;;) {
        std::size_t mark = utf8.find('^', from);
        result.text +=
            Sjis(utf8.substr(from, mark == std::string::npos ? std::string::npos : mark - from));
        if (mark == std::string::npos)
            return result;
        result.marks.push_back(static_cast<int64_t>(result.text.size()));
        from = mark + 1;
    }
}
