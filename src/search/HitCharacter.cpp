#include "search/HitCharacter.h"

#include "core/match/KeywordMatcher.h"
#include "core/text/PrivateForms.h"
#include "files/DocumentDecoder.h"
#include "platform/Cp932.h"

#include <cstring>

namespace {

// Ignorable bytes below 0x40 are never the second byte of a character, so a comparison that
// starts on a character and steps over them stays on characters.
bool StepsOverWholeCharactersOnly(const MatchRules& rules) {
    if (!rules.skipPairs.empty())
        return false;
    for (int byte = 0x40; byte < 0x100; ++byte) {
        if (rules.skip[byte] != 0)
            return false;
    }
    return true;
}

bool HasOnlyPlainUnits(const CKeyPiece& piece) {
    for (int unit = 0; unit < piece.nUnits; ++unit) {
        uint16_t mark = piece.pMarks[static_cast<std::size_t>(unit)];
        if (mark != markNone && mark != markNewLine)
            return false;
    }
    return true;
}

// Width folding: a unit per character and up to four forms each (StoredForm of
// PieceCompiler.h).
unsigned int SoleFormOfCharacterUnits(const CKeyPiece& piece) {
    for (int unit = 0; unit < piece.nUnits; ++unit) {
        unsigned int code = piece.FormRow(0)[unit];
        bool sole = code > 0xFF && piece.pMarks[static_cast<std::size_t>(unit)] == markNone;
        for (int row = 1; row < 4 && sole; ++row) {
            unsigned int other = piece.FormRow(row)[unit];
            sole = other == 0 || other == code;
        }
        unsigned int character = (code & 0xFF) << 8 | code >> 8; // stored with its first byte low
        if (sole && !IsPrivateFormCode(character))
            return character;
    }
    return 0;
}

// How seldom an ASCII byte stands in text, higher for rarer: upper-case letters, then signs,
// digits and lower-case letters, the letters in the order English uses them.
int Rarity(unsigned char byte) {
    static const char kCommonFirst[] = "etaoinshrdlcumwfgypbvkjxqz";
    unsigned char lower = byte | 0x20;
    int rank = lower >= 'a' && lower <= 'z'
                   ? static_cast<int>(std::strchr(kCommonFirst, lower) - kCommonFirst)
                   : 0;
    if (byte >= 'A' && byte <= 'Z')
        return 300 + rank;
    if (byte >= 'a' && byte <= 'z')
        return 100 + rank;
    return byte == ' ' ? 0 : 200;
}

// Whether `other` is the other case of the ASCII letter `byte`.
bool IsOtherCaseOfLetter(unsigned char byte, unsigned int other) {
    unsigned char lower = byte | 0x20;
    return lower >= 'a' && lower <= 'z' && other == (byte ^ 0x20u);
}

// A unit per byte, the other case in row 1 when case is ignored. A double-byte character is
// taken first, else the rarest ASCII byte that nothing but itself matches, or the rarest
// ASCII letter in either case (kHitEitherCase).
unsigned int SoleFormOfByteUnits(const CKeyPiece& piece, const MatchRules& rules) {
    const uint16_t* bytes = piece.FormRow(0);
    const uint16_t* otherCase = piece.FormRow(1);
    auto sameInBothCases = [&](int unit) {
        return !rules.fNoCase || otherCase[unit] == 0 || otherCase[unit] == bytes[unit];
    };
    unsigned int ascii = 0;
    int asciiRarity = -1;
    for (int unit = 0; unit < piece.nUnits;) {
        bool plain = piece.pMarks[static_cast<std::size_t>(unit)] == markNone;
        auto byte = static_cast<unsigned char>(bytes[unit]);
        bool pair = plain && IsCp932LeadByte(byte) && unit + 1 < piece.nUnits;
        if (!pair) {
            bool taken = plain && byte < 0x80 && rules.skip[byte] == 0;
            bool sole = taken && sameInBothCases(unit);
            bool either = taken && !sole && IsOtherCaseOfLetter(byte, otherCase[unit]) &&
                          rules.skip[byte ^ 0x20] == 0;
            // Both cases stand in text: a letter in either case is as rare as its lower case.
            int rarity = sole ? Rarity(byte) : either ? Rarity(byte | 0x20) : -1;
            if (rarity > asciiRarity) {
                ascii = sole ? byte : (byte | 0x20) | CDocumentDecoder::kHitEitherCase;
                asciiRarity = rarity;
            }
            ++unit;
            continue;
        }
        unsigned int character = static_cast<unsigned int>(bytes[unit]) << 8 | bytes[unit + 1];
        if (sameInBothCases(unit) && sameInBothCases(unit + 1) && !IsPrivateFormCode(character))
            return character;
        unit += 2;
    }
    return ascii;
}

} // namespace

unsigned int HitCharacter(const CMatcher& matcher) {
    const auto* keyword = dynamic_cast<const CKeywordMatcher*>(&matcher);
    if (keyword == nullptr || keyword->IsExpressionMode() || keyword->PlainPiece() == nullptr)
        return 0;
    const MatchRules& rules = keyword->Rules();
    const CKeyPiece& piece = *keyword->PlainPiece();
    // A hit starts on a character only in Japanese text.
    if (!rules.fJapanese || !StepsOverWholeCharactersOnly(rules) || !HasOnlyPlainUnits(piece))
        return 0;
    // A fold form may stand for a character of the keyword that the text then lacks.
    if (piece.HasFoldForms())
        return 0;
    return rules.fCharUnits ? SoleFormOfCharacterUnits(piece) : SoleFormOfByteUnits(piece, rules);
}
