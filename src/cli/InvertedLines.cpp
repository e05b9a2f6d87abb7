/*
 * Steps through lines by offset and number together; a hit line must pass through Skip before the
 * lines after it are taken.
 */
#include "cli/InvertedLines.h"

bool CInvertedLines::Take(CDocumentLines& lines, int stop, LineText& text, int& number) {
    if (next_ < 0 || number_ >= stop || next_ >= size_)
        return false;
    text = lines.LineAt(next_, next_);
    number = number_++;
    next_ = text.next;
    return true;
}

void CInvertedLines::Skip(CDocumentLines& lines, int line, int64_t lineStart) {
    next_ = lines.LineAt(lineStart, lineStart).next;
    number_ = line + 1;
}
