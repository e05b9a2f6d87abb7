// Reads the document being searched block by block and gives every hit its line number and
// line text. Consecutive blocks share kOverlap bytes: a block begins kOverlap bytes before
// the end of the one before, and the matcher resumes at offset kOverlap (scanStart), where
// the earlier block ended. Lines are counted incrementally: each byte is counted once,
// except those of the overlap and those between a line start and a hit.
//
// One buffer serves every document of a dive; reading a block costs one read of the file
// (plus one more at the end of a document) and no allocation.
#pragma once

#include "core/match/ScanTarget.h"
#include "files/CDFile.h"
#include "files/DocumentDecoder.h"

#include <cstdint>
#include <vector>

class CDocumentReader {
public:
    static constexpr int kOverlap = 256;

    struct LineInfo {
        int line;         // 1 plus the number of line feeds before the position
        const char* text; // the line from its start, ended by CR, LF or a 0 byte; null
                          // unless line text is on
    };

    CDocumentReader() = default;
    CDocumentReader(const CDocumentReader&) = delete;
    CDocumentReader& operator=(const CDocumentReader&) = delete;

    // The read buffer of `bufSize` bytes (a block holds bufSize - 1 bytes and a 0 byte after
    // them); kept while the size stays. Throws std::invalid_argument for a buffer too small
    // to get past the overlap.
    void AllocateBuffer(int bufSize);
    // Line numbers and line texts of hits; line texts hold at most `maxLineText` bytes.
    void SetLineOptions(bool countLines, bool lineText, int maxLineText);

    // The document: set its path, then Open it. Open starts the reading state afresh; the
    // buffer must be allocated before the first ReadBlock.
    CDFile& File() { return file; }
    const CDFile& File() const { return file; }
    bool Open(unsigned flags, CDFileException* error = nullptr);
    // Opens the document from `descriptor` (an open file the path stands for, taken over);
    // false for -1.
    bool OpenDescriptor(int descriptor);
    void Close() { file.Abort(); }

    // Bytes now in the buffer (more than 0), 0 when nothing more is to be searched, -1
    // after a read error (the document is closed and LastError tells why).
    int ReadBlock();
    // The line of file offset `pos` in the current block, the bytes repeated from the block
    // before included. Hits may come in any order; counting is cheapest in rising order.
    LineInfo LineAt(int64_t pos);

    const BlockState& Block() const { return block; }
    const CDFileException& LastError() const { return lastError; }

    // Documents in other encodings than Shift-JIS are converted into CP932 as they are
    // read (DocumentDecoder.h): offsets of blocks and hits then count converted bytes, and
    // DocumentOffset turns the offset of a byte of the current block into the offset in
    // the document's own bytes.
    CDocumentDecoder& Decoder() { return decoder; }
    const CDocumentDecoder& Decoder() const { return decoder; }
    int64_t DocumentOffset(int64_t pos) const {
        return decoder.Converting() ? decoder.DocumentOffset(static_cast<int>(pos - block.blockPos))
                                    : pos;
    }

private:
    void Restart();
    void FinishLineCount();
    LineInfo LineBefore(int rel, int start, int startLine);
    void KeepLineHead(int lineStart);
    const char* ContinuedLineHead();

    unsigned ReadBytes(int kept);

    CDFile file;
    CDocumentDecoder decoder{kOverlap};
    BlockState block;
    std::vector<unsigned char> buffer;
    std::vector<char> lineHead;
    bool fCountLines = false;
    bool fLineText = false;
    int iMaxLineText = 128;
    int lineHeadLength = 0;     // bytes kept in lineHead
    bool lineHeadWhole = false; // lineHead holds the whole rest of the block it came from
    int64_t lineHeadEnd = 0;    // file offset just after the bytes kept in lineHead
    CDFileException lastError;
};
