// What the row of a result entry shows: its image and indentation in the view type (fDir,
// fFile) and its text. A folder row is its path; a file row its path, size, time and
// attributes; a line row (by OptDispNum and fDispDoc) its position and hit text, after its
// file's path when the view shows no file rows.
#pragma once

#include "core/text/CDString.h"

class CListEntryArray;

class CRowContent {
public:
    // Width of the size column of file rows, in digit widths from the start of the name.
    static constexpr int kSizeColumn = 26;

    explicit CRowContent(CListEntryArray& array) : array_(array) {}

    // Row image (0 none, 1..10 by kind, folded/open) and indentation level.
    int GetImage(int i) const;
    int GetIndent(int i) const;
    // The text of entry i's row. With pTabs (drawing) a file row gets a tab before its size
    // and its tab stop in pTabs[0]; otherwise three spaces stand there. The first drawing
    // measures the digit width the tab stops count in (the array's nDigitWidth).
    CDString GetLineText(int i, int* pTabs);

private:
    void AppendFileRowText(int i, int* pTabs, CDString& text);
    void AppendLineRowText(int i, CDString& text);

    CListEntryArray& array_;
};
