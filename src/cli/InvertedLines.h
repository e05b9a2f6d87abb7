// The lines of a document that hold no hit (-v): the lines between one hit line and the
// next, taken in order from the document's lines.
#pragma once

#include "cli/DocumentLines.h"

class CInvertedLines {
public:
    // A new document of `size` bytes: its first line is next.
    void Start(int64_t size) {
        next_ = 0;
        number_ = 1;
        size_ = size;
    }
    // The next line without a hit before line `stop`; false when there is none left.
    bool Take(CDocumentLines& lines, int stop, LineText& text, int& number);
    // Steps over the hit line `line`, which begins at `lineStart`.
    void Skip(CDocumentLines& lines, int line, int64_t lineStart);

private:
    int64_t next_ = 0; // where the next line begins, -1 past the last
    int number_ = 1;
    int64_t size_ = 0;
};
