/*
 * Keeps a list as one text and finds items by scanning it from the start on each request, so no
 * stored positions can go stale. ItemRange does the cutting for GetAt, which copies the item, and
 * for MatchName, which tests patterns in place. AddItem asks MatchName first, and AddItems and
 * SetAt go through AddItem.
 */
#include "files/CTokenList.h"

#include "files/CDFile.h"
#include "platform/Cp932.h"
#include "platform/FindFile.h"

#include <cstring>

CTokenList::CTokenList(const char* text, char separator) : text_(text), separator_(separator) {}

// In "*.c;*.h" item 1 starts at 4, after the separator at 3, and ends at the length, 7.
bool CTokenList::ItemRange(int index, int& start, int& end) const {
    const char* text = text_.c_str();
    int length = text_.GetLength();
    if (length == 0)
        return false;
    start = 0;
    int item = 0;
    for (int pos = 0; pos < length;) {
        if (text[pos] == separator_) {
            if (item == index) {
                end = pos;
                return true;
            }
            ++item;
            start = pos + 1;
            ++pos;
            continue;
        }
        // Double bytes are stepped over whole, so a trail byte equal to a separator such as '|'
        // does not cut the item.
        pos += IsCp932LeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < length ? 2 : 1;
    }
    end = length;
    return item == index;
}

CDString CTokenList::GetAt(int index) const {
    int start = 0;
    int end = 0;
    if (!ItemRange(index, start, end))
        return CDString();
    return CDString(text_.c_str() + start, end - start);
}

int CTokenList::GetCount() const {
    if (text_.IsEmpty())
        return 0;
    int count = 1;
    int pos = 0;
    while (text_.FindFrom(pos, static_cast<unsigned char>(separator_)) >= 0)
        ++count;
    return count;
}

void CTokenList::AddItem(const char* name) {
    CDFile file;
    file.SetPath(name);
    // More than a duplicate test: "*.c" in the list also keeps "a.c" out.
    if (MatchName(file) != 0)
        return;
    if (!text_.IsEmpty())
        text_ += separator_;
    text_ += file.path; // a copy: the name may point into this list
}

void CTokenList::AddItems(const char* list) {
    CTokenList other(list, ';');
    for (int i = 0; !other.GetAt(i).IsEmpty(); ++i)
        AddItem(other.GetAt(i));
}

void CTokenList::SetAt(int index, const char* name) {
    int count = GetCount();
    if (index >= count) {
        AddItem(name);
        return;
    }
    CTokenList old(text_, separator_);
    CDString keep(name); // the name may point into the text about to be rebuilt
    text_.Empty();
    // The list may shrink: "a.c;b.c" with item 0 set to "*.c" becomes "*.c" alone.
    for (int i = 0; i < count; ++i)
        AddItem(i == index ? keep : old.GetAt(i));
}

int CTokenList::MatchName(const CDFile& file) const {
    return MatchName(file.GetFileName());
}

namespace {

bool IsCatchAll(const char* pattern, int length) {
    return (length == 3 && std::memcmp(pattern, "*.*", 3) == 0) ||
           (length == 1 && pattern[0] == '*');
}

} // namespace

// The usual wildcard rule, case folded: names with several periods are as common here as
// names with none, and "*.*" and "*" both select every name.
int CTokenList::MatchName(const char* fileName) const {
    int start = 0;
    int end = 0;
    // The first pattern that fits decides: "a.c" gives 1 in "*.c;*.*" but 2 in "*.*;*.c".
    for (int i = 0; ItemRange(i, start, end) && end > start; ++i) {
        const char* pattern = text_.c_str() + start;
        if (IsCatchAll(pattern, end - start))
            return 2;
        if (MatchesWildcard(pattern, end - start, fileName))
            return 1;
    }
    return 0;
}
