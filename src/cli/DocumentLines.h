// The lines of the document being searched, read through a descriptor of its own (a
// duplicate of the dive's), so that whole lines, context lines and the binary test do not
// depend on what the dive's current block holds, and stay readable after the dive closed the
// document (an extracted archive copy may already be deleted). One window buffer serves
// every document; reading allocates nothing.
#pragma once

#include "files/DocumentEncoding.h"

#include <cstdint>
#include <vector>

// A part of a line: its bytes without the line break, and whether it is the line's whole
// text (a line longer than the shown width is cut to a window around the place asked for).
struct LineText {
    const char* bytes = nullptr;
    int length = 0;
    int64_t start = 0;     // file offset of bytes[0]
    int64_t lineStart = 0; // file offset where the line begins
    int64_t next = -1;     // file offset of the next line, -1 when the document ends here
    DocumentEncoding encoding = DocumentEncoding::ShiftJis; // of the bytes
};

// A line as the dive carried it: the document's bytes from `start` up to its line feed
// (`feed`) or its end.
struct CarriedLine {
    const char* bytes = nullptr; // null: the line is not carried
    int64_t start = 0;
    int64_t length = 0;
    bool feed = false;
};

class CDocumentLines {
public:
    // Lines longer than this are shown as this many bytes around the hit.
    static constexpr int kMaxShown = 4096;
    // Bytes read at once, enough for many lines around a hit.
    static constexpr int64_t kWindowBytes = 256 * 1024;

    CDocumentLines();
    ~CDocumentLines();
    CDocumentLines(const CDocumentLines&) = delete;
    CDocumentLines& operator=(const CDocumentLines&) = delete;

    // Starts on the document open on `fd`, written in `encoding`: its lines end with the line
    // feed of that encoding (a two-byte unit in UTF-16) and are cut between its characters.
    // False with errno when the descriptor cannot be duplicated.
    bool Attach(int fd, DocumentEncoding encoding = DocumentEncoding::ShiftJis);
    void Detach();
    bool Attached() const { return fd_ >= 0; }

    // A NUL character among the document's first bytes.
    bool LooksBinary();
    // The line that begins at `lineStart`, cut around `place` when it is too long.
    LineText LineAt(int64_t lineStart, int64_t place);
    // What LineAt(line.start, place) gives, from the bytes of the line the dive carried:
    // nothing is read but the document's size.
    LineText CarriedLineAt(const CarriedLine& line, int64_t place);
    // Whether LineStartOf(pos) answers `lineStart`, where the line holding `pos` begins: a
    // line that began further back than it looks is shown from `pos`.
    bool FindsLineStart(int64_t pos, int64_t lineStart) const;
    // The start of the line that holds `pos`; `pos` itself when the line began further back
    // than a window (it is then shown from there).
    int64_t LineStartOf(int64_t pos);
    // The line that ends just before `lineStart` (line start 0 has none: length -1).
    LineText LineBefore(int64_t lineStart);
    // The document's size in bytes, 0 when it cannot be told.
    int64_t Size() const;
    // errno of the last failed read, 0 when none failed.
    int Error() const { return error_; }

private:
    bool Load(int64_t from, int64_t length = kWindowBytes);
    bool Covers(int64_t from, int64_t to) const;
    const char* At(int64_t pos) const { return window_.data() + (pos - windowStart_); }
    int64_t FindLineEnd(int64_t from, int64_t limit);
    int64_t FindLineStart(int64_t end, int64_t limit);
    int64_t LastLineStart(int64_t end, int64_t limit) const;
    LineText Cut(int64_t lineStart, int64_t lineEnd, int64_t place);
    // Bytes of the document from `start` on, `end` the offset after them; `whole`: the
    // document ends there.
    struct Bytes {
        const char* bytes;
        int64_t start;
        int64_t end;
        bool whole;
        const char* At(int64_t pos) const { return bytes + (pos - start); }
    };
    Bytes Window() const;
    LineText CutFrom(const Bytes& text, int64_t lineStart, int64_t lineEnd, int64_t begin) const;
    bool IsFeedAt(int64_t pos) const;
    bool IsReturnBefore(const Bytes& text, int64_t pos) const;
    int64_t CharacterStartFrom(const Bytes& text, int64_t from, int64_t place) const;
    int64_t WholeCharactersUpTo(const Bytes& text, int64_t begin, int64_t stop) const;

    int fd_ = -1;
    DocumentEncoding encoding_ = DocumentEncoding::ShiftJis;
    int unit_ = 1; // bytes of a line feed
    std::vector<char> window_;
    int64_t windowStart_ = 0;
    int64_t windowLength_ = 0; // bytes of the file in window_
    bool atEnd_ = false;       // the window reaches the end of the file
    int64_t size_ = -1;        // the document's size once a carried line asked for it
    int error_ = 0;
};
