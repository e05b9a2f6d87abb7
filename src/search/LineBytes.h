// The document's own bytes for the collector that carries hit lines: read through the
// document's descriptor (the file, or an archive member read into memory) at offsets of
// their own, a window at a time, so that the reading of blocks goes on undisturbed and lines
// near each other cost one read.
#pragma once

#include "files/DocumentEncoding.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The bytes of a line feed in `encoding` (a two-byte unit in UTF-16).
int LineFeedBytes(DocumentEncoding encoding);

class CDocumentBytes {
public:
    CDocumentBytes();

    // The document open on `fd`, written in `encoding`; nothing of the one before is kept.
    void Start(int fd, DocumentEncoding encoding);
    // Whether a line feed begins at `offset`.
    bool LineFeedAt(int64_t offset);
    // Appends the `length` bytes at `offset`; false when they cannot all be read.
    bool Append(int64_t offset, std::size_t length, std::string& out);
    // Appends the bytes from `offset` up to the first line feed (not appended; `feed` tells
    // whether one was met) or the document's end; false when reading fails or more than
    // `limit` bytes would be appended.
    bool AppendLine(int64_t offset, std::size_t limit, std::string& out, bool& feed);

private:
    // The bytes from `offset` on that the window holds (read from there when it holds
    // none); 0 at the end of the document, -1 when reading fails.
    int64_t Available(int64_t offset);
    const char* At(int64_t offset) const { return window_.data() + (offset - start_); }
    bool IsFeed(const char* unit) const;

    int fd_ = -1;
    DocumentEncoding encoding_ = DocumentEncoding::ShiftJis;
    int unit_ = 1;
    std::vector<char> window_;
    int64_t start_ = 0;
    int64_t length_ = 0;
};
