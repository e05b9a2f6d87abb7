/*
 * Changes the registered keywords, trying a new or changed entry on a copy of the store first.
 * Add, Insert and Change go through Store, which checks the name, then the content, and leaves the
 * store as it was when either fails. Delete erases directly. A selection index passed by reference
 * moves only after success.
 */
#include "forms/KeywordEntryRules.h"

#include "document/MetaStrArray.h"

#include <algorithm>
#include <string>

namespace {

int Count(const CMetaStrArray& store) {
    return static_cast<int>(store.entries.size());
}

bool Selects(const CMetaStrArray& store, int index) {
    return index >= 0 && index < Count(store);
}

CDString OneLine(const CDString& content) {
    // Going byte by byte works in CP932 because no second byte of a character equals CR or LF. A
    // CR LF pair becomes two spaces.
    std::string text = content.c_str();
    for (char& c : text)
        if (c == '\r' || c == '\n')
            c = ' ';
    return CDString(text.c_str());
}

// Puts the entry at `place` (replacing the entry there when `replace`) when its name is free
// of every other entry and its content expands in the store as it would then be.
bool Store(CMetaStrArray& store, CMetaStrEntry entry, int place, bool replace) {
    entry.content = OneLine(entry.content);
    // When replacing, the entry's own place is left out of the name check; -1 leaves out none.
    if (entry.name.IsEmpty() || !store.IsNameFree(entry.name, 1, replace ? place : -1))
        return false;
    CMetaStrArray trial{std::string()};
    trial.CopyFrom(store);
    if (replace)
        trial.entries[place] = entry;
    else
        trial.entries.insert(trial.entries.begin() + place, entry);
    if (!trial.CheckKeyword(entry.content))
        return false;
    store.CopyFrom(trial);
    return true;
}

} // namespace

namespace KeywordEntryRules {

bool CanAdd(const CDString& name) {
    return !name.IsEmpty();
}

bool CanInsert(const CDString& name, const CMetaStrArray& store) {
    return !name.IsEmpty() && Count(store) > 0;
}

bool Add(CMetaStrArray& store, const CDString& name, const CDString& content, int& index) {
    if (!Store(store, {name, content}, Count(store), false))
        return false;
    index = Count(store) - 1;
    return true;
}

bool Insert(CMetaStrArray& store, const CDString& name, const CDString& content, int& index) {
    // A selection of -1 inserts at the front, and one past the end appends.
    int place = std::clamp(index, 0, Count(store));
    if (!Store(store, {name, content}, place, false))
        return false;
    index = place;
    return true;
}

bool CanChange(const CDString& name) {
    return !name.IsEmpty();
}

bool Change(CMetaStrArray& store, const CDString& name, const CDString& content, int index) {
    return Selects(store, index) && Store(store, {name, content}, index, true);
}

bool Delete(CMetaStrArray& store, int& index) {
    if (!Selects(store, index))
        return false;
    store.entries.erase(store.entries.begin() + index);
    // With index 2 of three entries deleted, min(2, 1) selects 1; deleting the sole entry gives
    // min(0, -1) = -1.
    index = std::min(index, Count(store) - 1);
    return true;
}

} // namespace KeywordEntryRules
