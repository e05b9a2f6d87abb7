// The rules of the new entry and change entry dialogs of the registered keywords. An entry
// is taken only when its name is free (message 648) and its content can be expanded, with
// the store as it would be after the change (messages 649 and 656). `index` is the keyword
// list's selection, in and out. Each operation answers whether the dialog closes as
// confirmed; a refusal has shown its message. A content is one line of METASTR.INI, so the
// line breaks of a content typed over several lines become spaces.
#pragma once

#include "core/text/CDString.h"

class CMetaStrArray;

namespace KeywordEntryRules {

// When the buttons of the new entry dialog are enabled.
bool CanAdd(const CDString& name);
bool CanInsert(const CDString& name, const CMetaStrArray& store);
// Appends the entry; the selection becomes the new last entry.
bool Add(CMetaStrArray& store, const CDString& name, const CDString& content, int& index);
// Inserts the entry before the selected one, so it takes the selected index.
bool Insert(CMetaStrArray& store, const CDString& name, const CDString& content, int& index);

// When "change" is enabled.
bool CanChange(const CDString& name);
// The selected entry takes the name (its own name stays allowed) and the content.
bool Change(CMetaStrArray& store, const CDString& name, const CDString& content, int index);
// Removes the selected entry; a selection past the end afterwards moves to the last entry
// (-1 when the store became empty).
bool Delete(CMetaStrArray& store, int& index);

} // namespace KeywordEntryRules
