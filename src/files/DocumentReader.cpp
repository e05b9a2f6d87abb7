#include "files/DocumentReader.h"

#include "files/LineFeeds.h"
#include "platform/Cp932.h"

#include <cstring>
#include <stdexcept>

namespace {

// Line feeds in buffer[begin, end); `lineStart` becomes the offset after the last of them
// and stays as it was when there is none.
int CountLineFeeds(const unsigned char* buffer, int begin, int end, int& lineStart) {
    int feeds = CountLineFeedBytes(buffer + begin, end - begin);
    if (feeds > 0) {
        const void* last = memrchr(buffer + begin, '\n', static_cast<std::size_t>(end - begin));
        lineStart = static_cast<int>(static_cast<const unsigned char*>(last) - buffer) + 1;
    }
    return feeds;
}

// `length` bytes of `text`, one less when they end with the lead byte of a double-byte
// character whose trail byte is not among them.
int WholeCharLength(const char* text, int length) {
    int at = 0;
    while (at < length) {
        int width = IsCp932LeadByte(static_cast<unsigned char>(text[at])) ? 2 : 1;
        if (at + width > length)
            return at;
        at += width;
    }
    return length;
}

} // namespace

void CDocumentReader::AllocateBuffer(int bufSize) {
    if (bufSize <= kOverlap + 1)
        throw std::invalid_argument("read buffer no larger than the block overlap");
    if (static_cast<int>(buffer.size()) != bufSize)
        buffer.assign(static_cast<std::size_t>(bufSize), 0);
    block.buffer = buffer.data();
    block.bufSize = bufSize;
}

void CDocumentReader::SetLineOptions(bool countLines, bool lineText, int maxLineText) {
    fCountLines = countLines;
    fLineText = lineText;
    iMaxLineText = maxLineText;
    lineHead.assign(static_cast<std::size_t>(maxLineText) + 2, '\0');
    block.lineHead = lineHead.data();
}

bool CDocumentReader::Open(unsigned flags, CDFileException* error) {
    if (!file.OpenPath(flags, error))
        return false;
    Restart();
    return true;
}

bool CDocumentReader::OpenDescriptor(int descriptor) {
    if (descriptor < 0)
        return false;
    file.Adopt(descriptor, file.path.c_str());
    Restart();
    return true;
}

void CDocumentReader::Restart() {
    block.blockPos = 0;
    block.count = 0;
    block.lineStartPos = 0;
    block.curLine = 1;
    block.scanStart = 0;
    block.scanLine = 1;
    lineHeadLength = 0;
    lineHeadWhole = false;
    if (!lineHead.empty())
        lineHead[0] = '\0';
}

int CDocumentReader::ReadBlock() {
    if (!file.IsOpen())
        return 0;
    int kept = 0;
    if (block.count > 0) {
        if (block.count < block.bufSize - 1)
            return 0; // the last read reached the end of the file
        if (fCountLines)
            FinishLineCount();
        // The next block begins kOverlap bytes before the end of this one. Those bytes are
        // in the buffer already, so they move to its front instead of being read again.
        // The decoder finds the offsets of those bytes before they move.
        if (decoder.Converting())
            decoder.KeepOverlap(block.count - kOverlap);
        block.scanStart = kOverlap;
        block.blockPos += block.count - kOverlap;
        std::memmove(block.buffer, block.buffer + block.count - kOverlap, kOverlap);
        kept = kOverlap;
    }
    unsigned got = 0;
    try {
        got = ReadBytes(kept);
    } catch (const CDFileException& e) {
        lastError = e;
        file.Abort();
        return -1;
    }
    block.count = kept + static_cast<int>(got);
    block.matchStart = decoder.Converting() ? decoder.HitFreeUntil() : 0;
    block.wholeCharacters = decoder.Converting();
    if (block.count == 0)
        return 0;
    block.buffer[block.count] = 0;
    return block.count;
}

// The bytes after the `kept` ones: from the file, through the decoder when the document is
// converted (which may use the slot of the 0 byte after the block). The first block decides
// which.
unsigned CDocumentReader::ReadBytes(int kept) {
    unsigned want = static_cast<unsigned>(block.bufSize - 1 - kept);
    if (kept == 0) {
        // The decoder may trade its buffer for the block's storage (and so may have done in
        // a document whose reading failed).
        block.buffer = buffer.data();
        unsigned got = decoder.StartDocument(file, buffer, file.Read(block.buffer, want), want);
        block.buffer = buffer.data();
        return got;
    }
    unsigned char* to = block.buffer + kept;
    return decoder.Converting() ? decoder.Read(file, to, kept, want)
                                : decoder.ReadAsIs(file, to, want);
}

// Counts the lines of the rest of the block that is about to be left, so that the next
// block starts with the number of the line at its scanStart, and keeps the head of the
// line that the next block begins in: the only line of that block whose start it does not
// hold. A hit may begin anywhere in the next block, its repeated bytes included.
void CDocumentReader::FinishLineCount() {
    // A line that began inside the buffer is counted from its start; one that began in an
    // earlier block from scanStart, where counting stopped last time.
    bool startsHere = block.lineStartPos >= block.blockPos;
    int start =
        startsHere ? static_cast<int>(block.lineStartPos - block.blockPos) : block.scanStart;
    int lineStart = start;
    int line = block.curLine + CountLineFeeds(block.buffer, start, block.count, lineStart);
    // A line that began in an earlier block and runs through this whole one keeps its
    // start and its head.
    if (startsHere || line != block.curLine)
        block.lineStartPos = block.blockPos + lineStart;
    block.curLine = line;
    block.scanLine = line;
    if (fLineText) {
        int nextFirst = block.count - kOverlap;
        const void* feed = memrchr(block.buffer, '\n', static_cast<std::size_t>(nextFirst));
        if (feed != nullptr)
            KeepLineHead(static_cast<int>(static_cast<const unsigned char*>(feed) - block.buffer) +
                         1);
        else if (block.blockPos == 0)
            KeepLineHead(0);
        // Otherwise that line began before this block too, and its head is kept already.
    }
}

void CDocumentReader::KeepLineHead(int lineStart) {
    int rest = block.count - lineStart;
    lineHeadLength = rest < iMaxLineText - 1 ? rest : iMaxLineText - 1;
    lineHeadWhole = lineHeadLength == rest;
    if (!lineHeadWhole)
        lineHeadLength = WholeCharLength(reinterpret_cast<const char*>(block.buffer) + lineStart,
                                         lineHeadLength);
    std::memcpy(lineHead.data(), block.buffer + lineStart,
                static_cast<std::size_t>(lineHeadLength));
    lineHead[lineHeadLength] = '\0';
    lineHeadEnd = block.blockPos + block.count;
}

// Counting goes on from the line of the last hit, or from scanStart when that line began
// before the block; a hit before that place is counted back from it.
CDocumentReader::LineInfo CDocumentReader::LineAt(int64_t pos) {
    int rel = static_cast<int>(pos - block.blockPos);
    bool fromLineStart = block.lineStartPos >= block.blockPos;
    int start =
        fromLineStart ? static_cast<int>(block.lineStartPos - block.blockPos) : block.scanStart;
    int startLine = fromLineStart ? block.curLine : block.scanLine;
    if (rel < start)
        return LineBefore(rel, start, startLine);
    int lineStart = start;
    int line = startLine + (rel > start ? CountLineFeeds(block.buffer, start, rel, lineStart) : 0);

    if (line == block.curLine && block.lineStartPos < block.blockPos)
        return {block.curLine, fLineText ? ContinuedLineHead() : nullptr};
    block.curLine = line;
    block.lineStartPos = block.blockPos + lineStart;
    return {line, fLineText ? reinterpret_cast<const char*>(block.buffer) + lineStart : nullptr};
}

// The line of buffer offset `rel`, before `start`, whose line number is `startLine`.
CDocumentReader::LineInfo CDocumentReader::LineBefore(int rel, int start, int startLine) {
    int unused = 0;
    int line = startLine - CountLineFeeds(block.buffer, rel, start, unused);
    const void* feed =
        rel > 0 ? memrchr(block.buffer, '\n', static_cast<std::size_t>(rel)) : nullptr;
    if (feed == nullptr && block.blockPos > 0)
        return {line, fLineText ? ContinuedLineHead() : nullptr}; // the line the block begins in
    int lineStart =
        feed ? static_cast<int>(static_cast<const unsigned char*>(feed) - block.buffer) + 1 : 0;
    block.curLine = line;
    block.lineStartPos = block.blockPos + lineStart;
    return {line, fLineText ? reinterpret_cast<const char*>(block.buffer) + lineStart : nullptr};
}

// The head of a line that began in an earlier block, followed by the bytes of the current
// block from where the earlier block ended, when lineHead holds everything up to there.
const char* CDocumentReader::ContinuedLineHead() {
    int length = lineHeadLength;
    if (lineHeadWhole && lineHeadEnd == block.blockPos + block.scanStart) {
        for (int i = block.scanStart;
             length < iMaxLineText && i < block.count && block.buffer[i] != '\n'; ++i)
            lineHead[length++] = static_cast<char>(block.buffer[i]);
    }
    length = WholeCharLength(lineHead.data(), length);
    lineHead[length] = '\0';
    return lineHead.data();
}
