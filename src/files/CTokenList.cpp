#include "files/CTokenList.h"

#include "files/CDFile.h"
#include "platform/Cp932.h"

#include <cstring>

CTokenList::CTokenList(const char* text, char separator) : text_(text), separator_(separator) {}

bool CTokenList::ItemRange(int index, int& start, int& end) const
{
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
        pos += IsCp932LeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < length ? 2 : 1;
    }
    end = length;
    return item == index;
}

CDString CTokenList::GetAt(int index) const
{
    int start = 0;
    int end = 0;
    if (!ItemRange(index, start, end))
        return CDString();
    return CDString(text_.c_str() + start, end - start);
}

int CTokenList::GetCount() const
{
    if (text_.IsEmpty())
        return 0;
    int count = 1;
    int pos = 0;
    while (text_.FindFrom(pos, static_cast<unsigned char>(separator_)) >= 0)
        ++count;
    return count;
}

void CTokenList::AddItem(const char* name)
{
    CDFile file;
    file.SetPath(name);
    if (MatchName(file) != 0)
        return;
    if (!text_.IsEmpty())
        text_ += separator_;
    text_ += file.path; // a copy: the name may point into this list
}

void CTokenList::AddItems(const char* list)
{
    CTokenList other(list, ';');
    for (int i = 0; !other.GetAt(i).IsEmpty(); ++i)
        AddItem(other.GetAt(i));
}

void CTokenList::SetAt(int index, const char* name)
{
    int count = GetCount();
    if (index >= count) {
        AddItem(name);
        return;
    }
    CTokenList old(text_, separator_);
    CDString keep(name); // the name may point into the text about to be rebuilt
    text_.Empty();
    for (int i = 0; i < count; ++i)
        AddItem(i == index ? keep : old.GetAt(i));
}

int CTokenList::MatchName(const CDFile& file) const
{
    return MatchName(file.GetFileName());
}

namespace {

// Position of the next period at or after `from` in [text, text + end), or -1.
int NextPeriod(const char* text, int from, int end)
{
    for (int i = from; i < end; ++i)
        if (text[i] == '.')
            return i;
    return -1;
}

// The program's own pattern rule: "*" stands for the rest of one period-separated part and
// "?" for one byte. A cursor of -1 is absent.
bool PatternMatches(const char* pattern, int patternEnd, const char* name, int nameEnd)
{
    int s = 0;
    int p = 0;
    while (s >= 0 && s < patternEnd) {
        char ch = pattern[s];
        if (ch == '*') {
            s = NextPeriod(pattern, s, patternEnd);
            if (p >= 0)
                p = NextPeriod(name, p, nameEnd);
        } else if (ch == '?') {
            if (p >= 0 && p == nameEnd)
                return false;
        } else if (p < 0 || p == nameEnd || name[p] != ch) {
            return false;
        }
        if (s >= 0)
            ++s;
        if (p >= 0)
            ++p;
    }
    return (s < 0 && p < 0) || (s == patternEnd && p == nameEnd);
}

bool IsCatchAll(const char* pattern, int length)
{
    return (length == 3 && std::memcmp(pattern, "*.*", 3) == 0) || (length == 1 && pattern[0] == '*');
}

} // namespace

int CTokenList::MatchName(const char* fileName) const
{
    // Both sides fold case, so a pattern typed in capitals still selects.
    CDString name(fileName);
    name.MakeLower();
    CTokenList patterns(text_, separator_);
    patterns.text_.MakeLower();

    int start = 0;
    int end = 0;
    for (int i = 0; patterns.ItemRange(i, start, end) && end > start; ++i) {
        const char* pattern = patterns.text_.c_str() + start;
        if (PatternMatches(pattern, end - start, name.c_str(), name.GetLength()))
            return IsCatchAll(pattern, end - start) ? 2 : 1;
    }
    return 0;
}
