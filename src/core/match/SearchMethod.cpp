/*
 * Keeps the list of named search methods and converts each between its attribute text and a
 * SearchMethod record. Loading and saving move names and attribute texts unchanged; decoding
 * happens when the current method is asked for. Decode and Encode walk the same table of flag
 * members, so its order defines the stored format and changing it would alter the meaning of saved
 * settings.
 */
#include "core/match/SearchMethod.h"

#include "core/text/StringTable.h"
#include "platform/ProfileFile.h"

#include <climits>
#include <string>

namespace {

const char kSection[] = "StrSpec";
const char kDefaultAttr[] = "110000000"; // Japanese, ignore case
const char kFuzzyAttr[] = "111001010";   // also ignore width, skip spaces and line breaks
const int kDefaultName = 618;            // "デフォルト"
const int kFuzzyName = 620;              // "ファジー"

// Joins prefix and index, so "FindStrEnt" and 2 give "FindStrEnt2".
std::string Key(const char* prefix, int index) {
    return prefix + std::to_string(index);
}

// The flags in the order of their positions 1 to 8 in an attribute text.
int SearchMethod::*const kFlagPositions[] = {
    &SearchMethod::fNoCase,      &SearchMethod::fNoWidth,     &SearchMethod::fKanaFuzzy,
    &SearchMethod::fWord,        &SearchMethod::fNoSpace,     &SearchMethod::fTab,
    &SearchMethod::fNoLineBreak, &SearchMethod::fNonBreaking,
};

} // namespace

bool SearchMethod::operator==(const SearchMethod& other) const {
    return chKind == other.chKind && fNoCase == other.fNoCase && fNoWidth == other.fNoWidth &&
           fKanaFuzzy == other.fKanaFuzzy && fWord == other.fWord && fNoSpace == other.fNoSpace &&
           fTab == other.fTab && fNoLineBreak == other.fNoLineBreak &&
           fNonBreaking == other.fNonBreaking && strOthers == other.strOthers;
}

CSearchMethodList::CSearchMethodList() = default;

CSearchMethodList::CSearchMethodList(CProfileFile& profile) {
    LoadMethods(profile);
}

void CSearchMethodList::LoadMethods(CProfileFile& profile) {
    names.clear();
    attrs.clear();
    // INT_MIN marks a missing selection, so a stored -1 still counts as one and the stored entries
    // are read.
    nCurSel = profile.GetInt(kSection, "FindStrSel", INT_MIN);
    if (nCurSel == INT_MIN) {
        names = {CDString(LoadStringText(kDefaultName)), CDString(LoadStringText(kFuzzyName))};
        attrs = {CDString(kDefaultAttr), CDString(kFuzzyAttr)};
        nCurSel = 0;
        return;
    }
    // The first empty name ends the list, so entries after a gap in the numbering are not read.
    for (int i = 0;; ++i) {
        std::string name = profile.GetString(kSection, Key("FindStrEnt", i).c_str());
        if (name.empty())
            break;
        names.emplace_back(name.c_str());
        attrs.emplace_back(profile.GetString(kSection, Key("FindStrAttr", i).c_str()).c_str());
    }
}

bool CSearchMethodList::SaveMethods(CProfileFile& profile) const {
    ProfileBatch batch(profile);
    profile.WriteInt(kSection, "FindStrSel", nCurSel);
    std::size_t count = names.size();
    // Runs one step past the last entry to write the end mark: with two entries, indexes 0 and 1
    // hold them and index 2 gets empty texts. Leftover entries of a longer list beyond it are not
    // loaded.
    for (std::size_t i = 0; i <= count; ++i) {
        int index = static_cast<int>(i);
        profile.WriteString(kSection, Key("FindStrEnt", index).c_str(),
                            i < count ? names[i].c_str() : "");
        profile.WriteString(kSection, Key("FindStrAttr", index).c_str(),
                            i < count && i < attrs.size() ? attrs[i].c_str() : "");
    }
    return batch.Commit();
}

// The answer refers to the list's own record, which the next call decodes over.
const SearchMethod& CSearchMethodList::GetCurrent() {
    bool designatesEntry = nCurSel >= 0 && nCurSel < static_cast<int>(attrs.size());
    if (designatesEntry)
        Decode(attrs[static_cast<std::size_t>(nCurSel)], current);
    else
        Decode(kDefaultAttr, current);
    return current;
}

void CSearchMethodList::Decode(const char* attr, SearchMethod& method) {
    if (CDString::CharCount(attr) < nAttrFixed)
        return;
    CDString text(attr);
    int pos = 0;
    // Reads a whole character and moves pos past it; a double-byte one cannot be a kind and
    // becomes '0'.
    unsigned int kind = text.GetNextChar(pos);
    method.chKind = kind <= 0xFF ? static_cast<char>(kind) : '0';
    for (int SearchMethod::*flag : kFlagPositions)
        method.*flag = text.GetNextChar(pos) == '1' ? 1 : 0;
    // After nine characters pos is the byte offset of the rest: "110000000-/" leaves "-/".
    method.strOthers = text.c_str() + pos;
}

// Writes the kind first, then one digit per flag; any nonzero flag becomes '1'.
CDString CSearchMethodList::Encode(const SearchMethod& method) {
    CDString text;
    text = method.chKind;
    for (int SearchMethod::*flag : kFlagPositions)
        text += method.*flag ? '1' : '0';
    text += method.strOthers;
    return text;
}
