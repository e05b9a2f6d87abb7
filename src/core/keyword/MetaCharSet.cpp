/*
 * Holds the operator texts and the level at which each is recognised, and moves the texts to and
 * from the profile. Loading reads all the texts before it validates them, and one unacceptable
 * text discards the whole set. Validate derives the kinds from the texts, while the two presets
 * copy theirs from a table.
 */
#include "core/keyword/MetaCharSet.h"

#include "platform/ProfileFile.h"

#include <string>

namespace {

const char kSection[] = "FindOption";
// The position is the role's index, so this string and the tables below must keep the order of
// Role. The bar stands at 3 and at 11; the kind tells OR from the alternative.
const char kCanonical[CMetaCharSet::nMetaChars + 1] = "?*&|%!()\\[]|^";
const int kMaxLength[CMetaCharSet::nMetaChars] = {1, 1, 3, 3, 3, 3, 1, 1, 1, 1, 1, 1, 1};
const int kStandardKinds[CMetaCharSet::nMetaChars] = {0, 0, 1, 1, 1, 1, 1, 1, 0, 2, 2, 2, 2};
const int kBasicLikeKinds[CMetaCharSet::nMetaChars] = {0, 0, 0, 0, 0, 0, 1, 1, 0, 2, 2, 2, 2};

bool IsSymbol(unsigned int code) {
    return (code >= 0x21 && code <= 0x2F) || (code >= 0x3A && code <= 0x40) ||
           (code >= 0x5B && code <= 0x60) || (code >= 0x7B && code <= 0x7E);
}

// A word-like text (letters, or any double-byte character) is no operator of its own:
// the compiler finds it as part of a keyword.
bool AllSymbols(const CDString& text) {
    // An empty text passes as all symbols, which is why Validate checks the length first.
    int pos = 0;
    for (unsigned int code; (code = text.GetNextChar(pos)) != 0;)
        if (!IsSymbol(code))
            return false;
    return true;
}

std::string KeyName(int index) {
    return "MetaChar" + std::to_string(index);
}

} // namespace

CMetaCharSet::CMetaCharSet() {
    SetStandard();
}

CMetaCharSet::CMetaCharSet(CProfileFile& profile) {
    LoadMetaChars(profile);
}

void CMetaCharSet::LoadMetaChars(CProfileFile& profile) {
    for (int i = 0; i < nMetaChars; ++i)
        texts[i] = profile.GetString(kSection, KeyName(i).c_str()).c_str();
    if (Validate() != 0)
        SetStandard();
}

bool CMetaCharSet::SaveMetaChars(CProfileFile& profile) const {
    ProfileBatch batch(profile);
    for (int i = 0; i < nMetaChars; ++i)
        profile.WriteString(kSection, KeyName(i).c_str(), texts[i]);
    return batch.Commit();
}

int CMetaCharSet::Validate() {
    for (int i = 0; i < nMetaChars; ++i) {
        int length = CDString::CharCount(texts[i]);
        if (length < 1 || length > kMaxLength[i])
            return i + 1;
        // A role limited to one character must be a symbol. The longer roles may be words: AND has
        // three characters, is accepted, and gets kind mkPlain below.
        if (kMaxLength[i] == 1 && !AllSymbols(texts[i]))
            return i + 1;
        kinds[i] = kStandardKinds[i];
        if (kMaxLength[i] == 3 && !AllSymbols(texts[i]))
            kinds[i] = mkPlain;
    }
    return 0;
}

// Sets the texts only; the callers must set the kinds to match.
void CMetaCharSet::SetCanonical() {
    for (int i = 0; i < nMetaChars; ++i)
        texts[i] = kCanonical[i];
}

void CMetaCharSet::SetStandard() {
    SetCanonical();
    // Doubling keeps OR's text different from the single bar of the alternative.
    texts[mcAnd] = "&&";
    texts[mcOr] = "||";
    for (int i = 0; i < nMetaChars; ++i)
        kinds[i] = kStandardKinds[i];
}

void CMetaCharSet::SetBasicLike() {
    SetCanonical();
    texts[mcAnd] = "AND";
    texts[mcOr] = "OR";
    texts[mcXor] = "XOR";
    texts[mcNot] = "NOT";
    for (int i = 0; i < nMetaChars; ++i)
        kinds[i] = kBasicLikeKinds[i];
}

char CMetaCharSet::GetCanonical(int index) {
    return kCanonical[index];
}

int CMetaCharSet::GetMaxLength(int index) {
    return kMaxLength[index];
}
