// A text of items separated by one separator byte: the file types of a search, the member
// patterns of the archives, and every other list the program keeps as one text. Items are
// numbered from 0; an empty item ends the list for every reader, though GetCount still
// counts it.
#pragma once

#include "core/text/CDString.h"

class CDFile;

class CTokenList {
public:
    explicit CTokenList(const char* text = "", char separator = ';');

    void SetText(const char* text) { text_ = text; }
    const CDString& GetText() const { return text_; }
    char GetSeparator() const { return separator_; }

    // Item i; empty when the list has fewer items.
    CDString GetAt(int index) const;
    // 0 for an empty text, else 1 + the number of separators.
    int GetCount() const;
    // Appends the name unless the list already selects it as a file name.
    void AddItem(const char* name);
    // AddItem for each item of a ";" list, up to its first empty item.
    void AddItems(const char* list);
    // Puts the name in place of item i (at the end when i is past the last item); the list is
    // rebuilt item by item through AddItem.
    void SetAt(int index, const char* name);

    // Which pattern selects the file's name: 0 none, 1 a specific pattern, 2 the catch-all
    // "*.*" or "*".
    int MatchName(const CDFile& file) const;
    int MatchName(const char* fileName) const;

private:
    // Byte range [start, end) of item i; false when the list has fewer items.
    bool ItemRange(int index, int& start, int& end) const;

    CDString text_;
    char separator_;
};
