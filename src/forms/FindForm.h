// The find dialog without its controls: what its lists offer, how a text written into a list
// picks the item it shows, the keyword's byte limit, and the area list's own insertions. The
// dialog's fields are those of the run's FindSpec; this class holds the lists the dialog shows
// while it is open.
#pragma once

#include "core/text/CDString.h"
#include "search/FindSpec.h"

#include <string>
#include <vector>

class CMetaCharSet;
class CMetaStrArray;

class FindForm {
public:
    enum : int {
        idPage = 202,
        idKeyword = 442,
        idKeywordDrop = 307,
        idMethod = 356,
        idMethodButton = 351,
        idFileType = 444,
        idFileTypeDrop = 308,
        idArchive = 824,
        idConditions = 485,
        idArea = 445,
        idSubDir = 448,
        idAreaButton = 449,
        idMetaChars = 413,
    };
    enum : int { kMaxKeywordBytes = 255, kMaxAreaItems = 21 };

    using Items = std::vector<CDString>;

    // The non-empty entries of slots 0 to 20 of a history, in slot order.
    static Items HistoryItems(const FindSpec::History& history);
    // One item per registered keyword, in store order: a reference to it, written with the
    // block characters of `metaChars` (two opening, the name, two closing).
    static Items ReferenceItems(const CMetaStrArray& keywords, const CMetaCharSet& metaChars);
    // The first item that begins with `text`, compared with case folded; -1 when none.
    static int FirstItemBeginningWith(const Items& items, const char* text);
    // What a list shows when `text` is written into it: the text of that first item, or the
    // text itself when no item begins with it.
    static CDString ShownText(const Items& items, const char* text);

    // A keyword the dialog takes: at most 255 bytes (CP932).
    static bool KeywordFits(const CDString& keyword) {
        return keyword.GetLength() <= kMaxKeywordBytes;
    }
    // The framework's text for a field over its limit, with the limit filled in.
    static std::string TooLongMessage(int limit);
    // A check state written to a box: 0, 1 or 2; anything else is written as 0.
    static int CheckState(int value) { return value >= 0 && value <= 2 ? value : 0; }

    // The area list after a folder was chosen in the path setting dialog: the folder goes
    // first and the list keeps at most 21 items. The history changes only on confirmation.
    static void InsertChosenArea(Items& areas, const CDString& folder);
};
