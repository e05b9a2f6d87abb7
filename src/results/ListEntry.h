// One result entry: a folder, a file or a matching line.
#pragma once

#include <cstdint>

class CDFileExp;
class CDString;

struct ListEntry {
    // Path, attributes, time and size of a folder or file; an empty path marks a line. The
    // records of an array's elements belong to the array, and lines share theirs: they are
    // written only through the array (CListEntryArray::CopyInto).
    const CDFileExp* pFile = nullptr;
    // A line's hit text; for a file inside an archive the chain of its extracted copies.
    CDString* pText = nullptr;
    // A line: its line number (0 when not counted). A folder or file: 1 open, 0 folded.
    int32_t nLineOrOpen = 0;
    // A line: the byte position of the hit. A folder or file: its sort rank, -1 unranked.
    int32_t nPosOrRank = 0;
};

enum SortMode : int32_t {
    smNone = 0, // insertion order
    smName = 1,
    smExt = 2,
    smSize = 3,
    smDate = 4,
};
