/*
 * Edits an ordered list of names in place and keeps the caller's index in step. The edits test
 * their conditions themselves and change nothing when these fail, whatever the buttons allowed.
 */
#include "forms/EntryNameRules.h"

#include <algorithm>

namespace {

int Count(const EntryNames& names) {
    return static_cast<int>(names.size());
}

bool Selects(const EntryNames& names, int index) {
    return index >= 0 && index < Count(names);
}

} // namespace

namespace EntryNameRules {

bool CanAdd(const CDString& name) {
    return !name.IsEmpty();
}

bool CanInsert(const CDString& name, const EntryNames& names) {
    return !name.IsEmpty() && !names.empty();
}

void Add(EntryNames& names, const CDString& name, int& index) {
    if (!CanAdd(name))
        return;
    names.push_back(name);
    index = Count(names) - 1;
}

void Insert(EntryNames& names, const CDString& name, int& index) {
    // Tests CanAdd, not CanInsert, so an empty list takes the name too, at index 0.
    if (!CanAdd(name))
        return;
    // Count itself is a valid place: index 7 in a list of three becomes 3 and appends.
    index = std::clamp(index, 0, Count(names));
    names.insert(names.begin() + index, name);
}

bool CanRename(const CDString& name) {
    return !name.IsEmpty();
}

bool CanDelete(const EntryNames& names, bool keepOne) {
    return !(keepOne && names.size() == 1);
}

void Rename(EntryNames& names, const CDString& name, int index) {
    if (CanRename(name) && Selects(names, index))
        names[index] = name;
}

void Delete(EntryNames& names, int& index, bool keepOne) {
    if (!CanDelete(names, keepOne) || !Selects(names, index))
        return;
    names.erase(names.begin() + index);
    // Deleting index 2 of three names selects 1; deleting the only name gives min(0, -1) = -1.
    index = std::min(index, Count(names) - 1);
}

} // namespace EntryNameRules
