#include "search/HitCharacter.h"

#include "core/match/KeywordMatcher.h"
#include "platform/Cp932.h"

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
        if (sole)
            return (code & 0xFF) << 8 | code >> 8; // stored with its first byte low
    }
    return 0;
}

// A unit per byte, the other case in row 1 when case is ignored.
unsigned int SoleFormOfByteUnits(const CKeyPiece& piece, bool noCase) {
    const uint16_t* bytes = piece.FormRow(0);
    const uint16_t* otherCase = piece.FormRow(1);
    auto sameInBothCases = [&](int unit) {
        return !noCase || otherCase[unit] == 0 || otherCase[unit] == bytes[unit];
    };
    for (int unit = 0; unit < piece.nUnits;) {
        bool pair = piece.pMarks[static_cast<std::size_t>(unit)] == markNone &&
                    IsCp932LeadByte(static_cast<unsigned char>(bytes[unit])) &&
                    unit + 1 < piece.nUnits;
        if (!pair) {
            ++unit;
            continue;
        }
        if (sameInBothCases(unit) && sameInBothCases(unit + 1))
            return static_cast<unsigned int>(bytes[unit]) << 8 | bytes[unit + 1];
        unit += 2;
    }
    return 0;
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
    return rules.fNoWidth ? SoleFormOfCharacterUnits(piece)
                          : SoleFormOfByteUnits(piece, rules.fNoCase);
}
