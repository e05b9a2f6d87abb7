// The chains that describe an archive member to the result list: the archive's name and the
// member path of each level, and the extracted copy of each level, as ";" lists. A chain is a
// sequence, so an item is added even when an earlier one has the same name or would select
// it as a pattern (a.zip;a.zip;c.txt is a chain of three).
#pragma once

#include "files/CTokenList.h"

void AppendChainItem(CTokenList& chain, const char* item);
// Item `index` becomes `item`; past the last item it is appended.
void SetChainItem(CTokenList& chain, int index, const char* item);
