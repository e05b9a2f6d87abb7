/*
 * Builds the find dialog's lists and looks up in them the first item that begins with a written
 * text, so the order of the items decides between several matches.
 */
#include "forms/FindForm.h"

#include "core/keyword/MetaCharSet.h"
#include "core/text/StringTable.h"
#include "document/MetaStrArray.h"
#include "forms/FrameworkMessage.h"

#include <cstring>
#include <string>

namespace {

// Whether the item's first bytes are the text, compared with case folded.
bool BeginsWithNoCase(const CDString& item, const char* text) {
    // Lengths are in bytes. An empty text has length 0 and so matches the first item of a list:
    // ShownText then answers that item, not the empty text.
    std::size_t length = std::strlen(text);
    if (static_cast<std::size_t>(item.GetLength()) < length)
        return false;
    CDString head(std::string(item.c_str(), length).c_str());
    return head.CompareNoCase(text) == 0;
}

} // namespace

FindForm::Items FindForm::HistoryItems(const FindSpec::History& history) {
    Items items;
    // Empty slots are skipped, so an item's index can be lower than its slot number.
    for (const CDString& entry : history)
        if (!entry.IsEmpty())
            items.push_back(entry);
    return items;
}

FindForm::Items FindForm::ReferenceItems(const CMetaStrArray& keywords,
                                         const CMetaCharSet& metaChars) {
    const CDString& open = metaChars.GetText(CMetaCharSet::mcBlockOpen);
    const CDString& close = metaChars.GetText(CMetaCharSet::mcBlockClose);
    Items items;
    for (const CMetaStrEntry& entry : keywords.entries) {
        CDString reference = open;
        reference += open;
        reference += entry.name;
        reference += close;
        reference += close;
        items.push_back(reference);
    }
    return items;
}

int FindForm::FirstItemBeginningWith(const Items& items, const char* text) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (BeginsWithNoCase(items[i], text))
            return static_cast<int>(i);
    return -1;
}

CDString FindForm::ShownText(const Items& items, const char* text) {
    int found = FirstItemBeginningWith(items, text);
    return found >= 0 ? items[found] : CDString(text);
}

std::string FindForm::TooLongMessage(int limit) {
    return FormatStringText(IDS_PARSE_STRING_SIZE, {std::to_string(limit)});
}

void FindForm::InsertChosenArea(Items& areas, const CDString& folder) {
    // A folder already in the list is not looked for, so it can stand there twice. With 21 items
    // the insertion makes 22 and the resize drops the last.
    areas.insert(areas.begin(), folder);
    if (areas.size() > static_cast<std::size_t>(kMaxAreaItems))
        areas.resize(kMaxAreaItems);
}
