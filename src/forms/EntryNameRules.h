// The rules of the two entry name dialogs, which edit one name of an ordered list: "new
// entry" adds a name at the end or inserts it before the selected one, "change entry"
// renames or deletes the selected one. Empty names change nothing; duplicates are allowed.
// `index` is the caller's selection, in and out.
#pragma once

#include "core/text/CDString.h"

#include <vector>

using EntryNames = std::vector<CDString>;

namespace EntryNameRules {

// When the buttons of the new entry dialog are enabled.
bool CanAdd(const CDString& name);
bool CanInsert(const CDString& name, const EntryNames& names);
// Appends the name; the selection becomes the new last entry.
void Add(EntryNames& names, const CDString& name, int& index);
// Inserts the name before the selected one, so it takes the selected index. A selection
// outside the list inserts at its nearest end.
void Insert(EntryNames& names, const CDString& name, int& index);

// When the buttons of the change entry dialog are enabled. With `keepOne` the last
// remaining name cannot be deleted.
bool CanRename(const CDString& name);
bool CanDelete(const EntryNames& names, bool keepOne);
// Replaces the selected name; nothing happens without a selection.
void Rename(EntryNames& names, const CDString& name, int index);
// Removes the selected name; a selection past the end afterwards moves to the last entry
// (-1 for an empty list).
void Delete(EntryNames& names, int& index, bool keepOne);

} // namespace EntryNameRules
