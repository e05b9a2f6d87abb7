// The entry list page of the search method dialog: its own copies of the method names and
// their attribute texts (two parallel lists) and the selected method.
#pragma once

#include "core/text/CDString.h"

#include <vector>

class MethodEntryList {
public:
    // Takes the lists and the selection; a selection before the first entry becomes the
    // first, one past the end the last (-1 for empty lists).
    void Load(const std::vector<CDString>& names, const std::vector<CDString>& attrs, int index);

    int Count() const { return static_cast<int>(names.size()); }
    bool HasSelection() const { return index >= 0 && index < Count(); }
    bool CanMoveUp() const { return HasSelection() && index > 0; }
    bool CanMoveDown() const { return HasSelection() && index < Count() - 1; }
    // The selected name and its attribute text change places with their neighbour; the
    // selection follows them.
    void MoveUp();
    void MoveDown();

    std::vector<CDString> names;
    std::vector<CDString> attrs; // parallel to names
    int index = -1;

private:
    void SwapWith(int neighbour);
};
