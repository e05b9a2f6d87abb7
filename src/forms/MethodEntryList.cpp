/*
 * Keeps the method names, their attribute texts and the selection in step while entries are loaded
 * and reordered.
 */
#include "forms/MethodEntryList.h"

#include <algorithm>
#include <utility>

void MethodEntryList::Load(const std::vector<CDString>& newNames,
                           const std::vector<CDString>& newAttrs, int newIndex) {
    names = newNames;
    attrs = newAttrs;
    attrs.resize(names.size());
    // Empty lists are handled apart because std::clamp needs an upper bound no smaller than its
    // lower one, and Count() - 1 would be -1.
    index = names.empty() ? -1 : std::clamp(newIndex, 0, Count() - 1);
}

void MethodEntryList::MoveUp() {
    if (CanMoveUp())
        SwapWith(index - 1);
}

void MethodEntryList::MoveDown() {
    if (CanMoveDown())
        SwapWith(index + 1);
}

void MethodEntryList::SwapWith(int neighbour) {
    std::swap(names[index], names[neighbour]);
    std::swap(attrs[index], attrs[neighbour]);
    index = neighbour;
}
