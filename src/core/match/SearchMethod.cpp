/*
 * Translates search methods between the SearchMethod record, a single attribute text in memory,
 * and the two parts of that text kept under separate keys of the settings file. LoadMethods joins
 * the stored parts and SaveMethods splits them again, so Decode and Encode deal with the joined
 * form alone. Two tables of member pointers give both directions the same flag order; reordering a
 * table would change the meaning of texts already stored. The selection is not checked on loading:
 * GetCurrent tests it against the list and decodes the entry afresh on each call.
 */
#include "core/match/SearchMethod.h"

#include "core/text/StringTable.h"
#include "platform/ProfileFile.h"

#include <algorithm>
#include <climits>
#include <string>

namespace {

const char kSection[] = "StrSpec";
const char kDefaultAttr[] = "110000000"; // Japanese, ignore case
const char kFuzzyAttr[] = "111001010";   // also ignore width, skip spaces and line breaks
const int kDefaultName = 618;            // "デフォルト"
const int kFuzzyName = 620;              // "ファジー"
const int kLooseName = 621;              // "ゆるやか"
// Fuzzy's switches and every fold beyond width and case.
const char kLooseAttr[] = "111001010\x01"
                          "1111";

std::string Key(const char* prefix, int index) {
    return prefix + std::to_string(index);
}

// The flags in the order of their positions 1 to 8 in an attribute text.
int SearchMethod::*const kFlagPositions[] = {
    &SearchMethod::fNoCase,      &SearchMethod::fNoWidth,     &SearchMethod::fKanaFuzzy,
    &SearchMethod::fWord,        &SearchMethod::fNoSpace,     &SearchMethod::fTab,
    &SearchMethod::fNoLineBreak, &SearchMethod::fNonBreaking,
};

// The folds beyond width and case, in the order of their flags after the fold mark.
int SearchMethod::*const kFoldPositions[] = {
    &SearchMethod::fKana,
    &SearchMethod::fCompat,
    &SearchMethod::fVariants,
    &SearchMethod::fKanjiForms,
};

const char kFoldKey[] = "FindStrFold";

// The byte offset after the first `chars` characters of `text` (its length when shorter).
int OffsetAfterChars(const CDString& text, int chars) {
    // Characters are stepped over rather than bytes, so the result exceeds `chars` when a
    // double-byte character is among them.
    int pos = 0;
    for (int i = 0; i < chars && pos < text.GetLength(); ++i)
        text.GetNextChar(pos);
    return pos;
}

// The attribute text as the settings file keeps it, and the fold flags kept apart from it
// (empty when the text has none).
void SplitFolds(const CDString& attr, CDString& stored, CDString& folds) {
    int at = OffsetAfterChars(attr, CSearchMethodList::nAttrFixed);
    const char* text = attr.c_str();
    if (at >= attr.GetLength() || text[at] != CSearchMethodList::chFoldMark) {
        stored = attr;
        folds = CDString();
        return;
    }
    // For 110000000, the mark, 1111 and then ab, `at` is 9 and `after` is 14: stored becomes
    // 110000000ab and folds 1111. The min keeps `after` inside a text that ends before its fourth
    // flag.
    int after = std::min(at + 1 + CSearchMethodList::nFoldFlags, attr.GetLength());
    stored = CDString(text, at);
    stored += text + after;
    folds = CDString(text + at + 1, after - at - 1);
}

// The attribute text in memory: the stored text with the fold flags after its ninth
// character.
CDString JoinFolds(const std::string& stored, const std::string& folds) {
    CDString attr(stored.c_str());
    // A text under nine characters has no place for the mark, and Decode would ignore it anyway,
    // so it is kept as read.
    if (folds.empty() || CDString::CharCount(attr) < CSearchMethodList::nAttrFixed)
        return attr;
    int at = OffsetAfterChars(attr, CSearchMethodList::nAttrFixed);
    CDString joined(attr.c_str(), at);
    joined += CSearchMethodList::chFoldMark;
    joined += CDString(folds.c_str());
    joined += attr.c_str() + at;
    return joined;
}

bool HasFold(const SearchMethod& method) {
    for (int SearchMethod::*flag : kFoldPositions) {
        if (method.*flag)
            return true;
    }
    return false;
}

} // namespace

bool SearchMethod::operator==(const SearchMethod& other) const {
    // Fields the matcher does not use count too, so two methods that search alike can still
    // differ. Flags are compared as numbers; Decode stores only 0 or 1.
    return chKind == other.chKind && fNoCase == other.fNoCase && fNoWidth == other.fNoWidth &&
           fKanaFuzzy == other.fKanaFuzzy && fWord == other.fWord && fNoSpace == other.fNoSpace &&
           fTab == other.fTab && fNoLineBreak == other.fNoLineBreak &&
           fNonBreaking == other.fNonBreaking && strOthers == other.strOthers &&
           fKana == other.fKana && fCompat == other.fCompat && fVariants == other.fVariants &&
           fKanjiForms == other.fKanjiForms;
}

CSearchMethodList::CSearchMethodList() = default;

CSearchMethodList::CSearchMethodList(CProfileFile& profile) {
    LoadMethods(profile);
}

void CSearchMethodList::LoadMethods(CProfileFile& profile) {
    names.clear();
    attrs.clear();
    // INT_MIN stands for a missing key, which keeps any other stored number, even a negative one,
    // from bringing in the default methods.
    nCurSel = profile.GetInt(kSection, "FindStrSel", INT_MIN);
    if (nCurSel == INT_MIN) {
        names = {CDString(LoadStringText(kDefaultName)), CDString(LoadStringText(kFuzzyName)),
                 CDString(LoadStringText(kLooseName))};
        attrs = {CDString(kDefaultAttr), CDString(kFuzzyAttr), CDString(kLooseAttr)};
        nCurSel = 0;
        return;
    }
    // The first empty or missing name ends the list, so entries numbered after a gap are not read.
    for (int i = 0;; ++i) {
        std::string name = profile.GetString(kSection, Key("FindStrEnt", i).c_str());
        if (name.empty())
            break;
        names.emplace_back(name.c_str());
        attrs.push_back(JoinFolds(profile.GetString(kSection, Key("FindStrAttr", i).c_str()),
                                  profile.GetString(kSection, Key(kFoldKey, i).c_str())));
    }
}

bool CSearchMethodList::SaveMethods(CProfileFile& profile) const {
    ProfileBatch batch(profile);
    profile.WriteInt(kSection, "FindStrSel", nCurSel);
    std::size_t count = names.size();
    std::vector<std::string> foldKeys;
    // The loop runs one step past the last entry: with three methods, index 3 gets an empty name
    // and attribute text, which stops the next load there even if a longer list was stored before.
    for (std::size_t i = 0; i <= count; ++i) {
        int index = static_cast<int>(i);
        CDString stored;
        CDString folds;
        if (i < count && i < attrs.size())
            SplitFolds(attrs[i], stored, folds);
        profile.WriteString(kSection, Key("FindStrEnt", index).c_str(),
                            i < count ? names[i].c_str() : "");
        profile.WriteString(kSection, Key("FindStrAttr", index).c_str(), stored.c_str());
        // The key is remembered as still in use, so the sweep below spares it. A method without
        // folds writes none, and a key left at its index is removed there.
        if (!folds.IsEmpty()) {
            foldKeys.push_back(Key(kFoldKey, index));
            profile.WriteString(kSection, foldKeys.back().c_str(), folds.c_str());
        }
    }
    // Fold flags left from an earlier list would fall to whatever method takes their place.
    for (const std::string& key : profile.GetKeys(kSection)) {
        // sizeof counts the terminating zero, hence the 1 taken off to compare just the prefix.
        bool foldKey = CDString(key.c_str()).Left(sizeof kFoldKey - 1).CompareNoCase(kFoldKey) == 0;
        if (foldKey && std::find(foldKeys.begin(), foldKeys.end(), key) == foldKeys.end())
            profile.DeleteKey(kSection, key.c_str());
    }
    return batch.Commit();
}

const SearchMethod& CSearchMethodList::GetCurrent() {
    // The test uses attrs, not names, because the attribute text is what gets decoded. An empty
    // list or a selection of -1 ends up at the default.
    bool designatesEntry = nCurSel >= 0 && nCurSel < static_cast<int>(attrs.size());
    if (designatesEntry)
        Decode(attrs[static_cast<std::size_t>(nCurSel)], current);
    else
        Decode(kDefaultAttr, current);
    // The caller gets a reference to the member, so the next call overwrites what it sees.
    return current;
}

void CSearchMethodList::Decode(const char* attr, SearchMethod& method) {
    if (CDString::CharCount(attr) < nAttrFixed)
        return;
    CDString text(attr);
    int pos = 0;
    unsigned int kind = text.GetNextChar(pos);
    // A kind that does not fit one byte cannot be held in chKind and is taken as English.
    method.chKind = kind <= 0xFF ? static_cast<char>(kind) : '0';
    for (int SearchMethod::*flag : kFlagPositions)
        method.*flag = text.GetNextChar(pos) == '1' ? 1 : 0;
    // The mark counts only directly after the ninth character. Without it the four folds are set
    // to 0, so a reused record keeps none from the method decoded before.
    bool hasFolds = pos < text.GetLength() && text.c_str()[pos] == chFoldMark;
    if (hasFolds)
        ++pos;
    for (int SearchMethod::*flag : kFoldPositions)
        method.*flag = hasFolds && pos < text.GetLength() && text.GetNextChar(pos) == '1' ? 1 : 0;
    // Everything left is taken unchanged, and is empty when the text ends with the flags.
    method.strOthers = text.c_str() + pos;
}

CDString CSearchMethodList::Encode(const SearchMethod& method) {
    CDString text;
    text = method.chKind;
    for (int SearchMethod::*flag : kFlagPositions)
        text += method.*flag ? '1' : '0';
    // The mark and all four flags are written together or not at all, since Decode reads the flags
    // by position after the mark.
    if (HasFold(method)) {
        text += chFoldMark;
        for (int SearchMethod::*flag : kFoldPositions)
            text += method.*flag ? '1' : '0';
    }
    text += method.strOthers;
    return text;
}
