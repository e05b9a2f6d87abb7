// The keyword list page: one line per registered keyword of a store, "name = content", the
// selected entry, and moving entries up and down.
#pragma once

#include "core/text/CDString.h"

#include <vector>

class CMetaStrArray;

class KeywordList {
public:
    // Shows `store`, selecting `selected`: -1 becomes the first entry when there is one, an
    // index past the end the last entry.
    void Attach(CMetaStrArray& store, int selected = -1);
    CMetaStrArray& Store() const { return *store_; }
    int Selected() const { return selected_; }
    // The user selected a line, or an entry dialog handed back the entry to select.
    void Select(int index);

    std::vector<CDString> Lines() const;
    // The enabled states of "change", "up" and "down".
    bool CanChange() const;
    bool CanMoveUp() const;
    bool CanMoveDown() const;
    // The selected entry changes place with its neighbour; the selection follows it.
    void MoveUp();
    void MoveDown();

private:
    int Count() const;
    void Swap(int other);

    CMetaStrArray* store_ = nullptr;
    int selected_ = -1;
};
