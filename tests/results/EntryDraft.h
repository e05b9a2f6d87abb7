// An entry with records of its own, filled by a test and copied into an array: the records
// of an array's elements are the array's, and its lines share them.
#pragma once

#include "files/CDFileExp.h"
#include "results/CListEntryArray.h"

#include <gtest/gtest.h>

struct EntryDraft {
    explicit EntryDraft(const char* path = "", int32_t posOrRank = 0) {
        file.path = path;
        entry.nPosOrRank = posOrRank;
    }
    // A copy of an array's element, to be changed and copied back.
    explicit EntryDraft(const ListEntry& from) : entry(from) {
        file.path = from.pFile->path;
        file.attributes = from.pFile->attributes;
        file.lastWrite = from.pFile->lastWrite;
        file.sizeHigh = from.pFile->sizeHigh;
        file.sizeLow = from.pFile->sizeLow;
        text = *from.pText;
        entry.pFile = &file;
        entry.pText = &text;
    }
    EntryDraft(const EntryDraft&) = delete;
    EntryDraft& operator=(const EntryDraft&) = delete;

    void CopyInto(CListEntryArray& array, int i) const { ASSERT_TRUE(array.CopyInto(i, entry)); }

    CDFileExp file;
    CDString text;
    ListEntry entry{&file, &text, 0, 0};
};
