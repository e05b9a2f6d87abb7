// Piece compilation (units, marks, forms, escapes) and the shift table built from pieces.
#include "core/keyword/KeyPiece.h"
#include "core/keyword/PieceCompiler.h"
#include "core/match/ShiftTable.h"
#include "matcher_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Checks what a key text is turned into before a document is searched. Compile runs
// CompileKeyPiece under rules spelled as flag letters and copies the result into rows with one
// value per unit, which the MatcherCompile tests compare with expected marks, forms and lengths.
// ShiftOf goes one step further and feeds the compiled piece to a CShiftTable, so that the
// MatcherShift tests can read the distance stored for a byte value. The last two tests take the
// table from a prepared CMatcherRig instead, where ignored bytes or several operands shape it as
// well.
PieceRules Rules(const std::string& flags, bool expr) {
    PieceRules rules;
    rules.fExpr = expr;
    // Flags are looked up by letter, so their order does not matter and any other letter is
    // silently ignored.
    rules.fJapanese = flags.find('j') != std::string::npos;
    rules.fNoCase = flags.find('c') != std::string::npos;
    rules.fNoWidth = flags.find('w') != std::string::npos;
    rules.chAnyChar = '?';
    rules.chAnyString = '*';
    rules.chPrefix = '\\';
    return rules;
}

struct Compiled {
    std::string text;
    std::vector<uint16_t> marks;              // one per unit
    std::vector<std::vector<uint16_t>> forms; // per row, one per unit
    int tailLen;
    int lastWild;
};

Compiled Compile(const std::string& text, const std::string& flags, bool expr = true) {
    CKeyPiece piece(text.c_str());
    CompileKeyPiece(piece, Rules(flags, expr));
    // The braces fill the members in declaration order, and the text is copied so that the result
    // outlives the local piece.
    Compiled compiled{piece.strText.c_str(), {}, {}, piece.nTailLen, piece.nLastWild};
    // The row count comes from the size of the storage, taking nTextLen entries per row, which can
    // be more than the nUnits copied below. The maximum keeps an empty text from dividing by zero.
    int rows = static_cast<int>(piece.pForms.size()) / std::max(piece.nTextLen, 1);
    compiled.forms.resize(static_cast<std::size_t>(rows));
    for (int unit = 0; unit < piece.nUnits; ++unit) {
        compiled.marks.push_back(piece.pMarks[static_cast<std::size_t>(unit)]);
        for (int row = 0; row < rows; ++row)
            compiled.forms[static_cast<std::size_t>(row)].push_back(piece.FormRow(row)[unit]);
    }
    return compiled;
}

using Row = std::vector<uint16_t>;

// The bytes a piece compares, row 0, for texts that compile to plain bytes.
std::string Bytes(const Compiled& compiled) {
    // Each form is cut to its low byte, so a unit that packs two bytes, as under the w flag, would
    // lose its second one.
    std::string bytes;
    for (uint16_t form : compiled.forms[0])
        bytes += static_cast<char>(form);
    return bytes;
}

TEST(MatcherCompile, EscapesBecomeTheirBytes) {
    struct Case {
        const char* text;
        const char* bytes;
    };
    // Numbers are hexadecimal after x, octal after o and decimal otherwise, and keep only their
    // low eight bits: 300 - 256 = 44, a comma. A digit outside the base ends the number, so \O18
    // gives the byte 1 and then the character 8. With no digit at all, \xg drops the x too, while
    // a lone \x keeps it.
    for (const Case& c :
         {Case{"\\x41", "A"}, Case{"\\X4a", "J"}, Case{"\\x4g", "\x04g"}, Case{"\\xg", "g"},
          Case{"\\65", "A"}, Case{"\\300", ","}, Case{"\\o101", "A"}, Case{"\\O18", "\x01\x38"},
          Case{"\\t", "\t"}, Case{"\\\\", "\\"}, Case{"\\?", "?"}, Case{"\\*", "*"},
          Case{"\\&&", "&&"}, Case{"\\a", "a"}, Case{"a\\", "a\\"}, Case{"\\x", "x"}}) {
        Compiled compiled = Compile(c.text, "");
        EXPECT_EQ(Bytes(compiled), c.bytes) << c.text;
        // The parentheses build a row of that many markNone values; an escaped ? or * must not
        // come out as a wildcard.
        EXPECT_EQ(compiled.marks, Row(compiled.marks.size(), markNone)) << c.text;
    }
}

TEST(MatcherCompile, EscapeBeforeADoubleByteCharacterIsDropped) {
    std::string kanji = Sjis("表"); // its second byte is a backslash
    // The key bytes are 5C, 95 5C, 5C. Were the second byte of the character read as an escape
    // prefix, it would pair with the last backslash and one of the two would be missing.
    Compiled compiled = Compile("\\" + kanji + "\\", "j");
    EXPECT_EQ(Bytes(compiled), kanji + "\\");
}

TEST(MatcherCompile, EscapedNewlineIsOneUnitForBothLineEnds) {
    Compiled compiled = Compile("a\\nb", "");
    EXPECT_EQ(compiled.marks, (Row{markNone, markNewLine, markNone}));
    EXPECT_EQ(compiled.forms[0], (Row{'a', 0x0A, 'b'}));
    // Row 1 holds the other line end although no flag asks for alternatives.
    EXPECT_EQ(compiled.forms[1][1], 0x0D);
    EXPECT_EQ(compiled.tailLen, 3);
}

TEST(MatcherCompile, WildcardsAreMarksAndOutsideOnesAreTrimmed) {
    Compiled inner = Compile("ab*c?d", "");
    EXPECT_EQ(inner.marks, (Row{markNone, markNone, markAnyString + '*', markNone,
                                markAnyChar + '?', markNone}));
    // Units count from 0, with * at 2 and ? at 4, so only d follows the last wildcard and the tail
    // is 1.
    EXPECT_EQ(inner.lastWild, 4);
    EXPECT_EQ(inner.tailLen, 1);

    Compiled trimmed = Compile("*?ab*?", "");
    EXPECT_EQ(trimmed.text, "ab");
    EXPECT_EQ(trimmed.lastWild, -1);
    // With no wildcard left inside, the tail is the whole piece.
    EXPECT_EQ(trimmed.tailLen, 2);

    // An escaped * at the end is a literal, so trimming must leave it alone.
    Compiled escaped = Compile("a\\*", "");
    EXPECT_EQ(escaped.text, "a\\*");
    EXPECT_EQ(Bytes(escaped), "a*");

    // Trimming would leave nothing here, so the text stays and both characters are compared as
    // ordinary bytes.
    Compiled only = Compile("*?", "");
    EXPECT_EQ(only.text, "*?");
    EXPECT_EQ(Bytes(only), "*?");
    EXPECT_EQ(only.lastWild, -1);
}

TEST(MatcherCompile, PlainModeTakesEveryByteLiterally) {
    Compiled compiled = Compile("a*\\x41", "", false);
    EXPECT_EQ(Bytes(compiled), "a*\\x41");
    EXPECT_EQ(compiled.lastWild, -1);
}

TEST(MatcherCompile, IgnoredCaseAddsTheOtherCaseInRowOne) {
    Compiled single = Compile("aB1", "c");
    EXPECT_EQ(single.forms[1], (Row{'A', 'b', '1'}));
    std::string full = Sjis("ａ");
    // Without the w flag a double-byte character takes two units, so its other case is spread over
    // both.
    Compiled wide = Compile(full, "jc");
    std::string upper = Sjis("Ａ");
    EXPECT_EQ(wide.forms[1],
              (Row{static_cast<unsigned char>(upper[0]), static_cast<unsigned char>(upper[1])}));
    Compiled kept = Compile("aB", "");
    // Zero means that the unit has no form in this row.
    EXPECT_EQ(kept.forms[1], (Row{0, 0}));
}

// Packs the first byte low and the second high, as the compiled forms do: Ｂ, bytes 82 61, becomes
// 0x6182. The text must not be empty, which the caller checks first.
uint16_t Stored(const std::string& sjis) {
    unsigned char first = static_cast<unsigned char>(sjis[0]);
    if (sjis.size() == 1)
        return first;
    return static_cast<uint16_t>(first | static_cast<unsigned char>(sjis[1]) << 8);
}

// Row 0 is the half-width form, row 1 the full-width one, and rows 2 and 3 repeat the pair in the
// other case. A character without a half-width form, such as 漢, stands in row 0 itself.
TEST(MatcherCompile, WidthFormsPerCharacter) {
    struct Case {
        const char* text; // UTF-8, one character
        const char* flags;
        const char* forms[4]; // UTF-8 per row, "" for none
    };
    const Case cases[] = {
        {"A", "jw", {"A", "Ａ", "", ""}},      {"A", "jwc", {"A", "Ａ", "a", "ａ"}},
        {"ｂ", "jwc", {"b", "ｂ", "B", "Ｂ"}}, {"1", "jw", {"1", "１", "", ""}},
        {"２", "jw", {"2", "２", "", ""}},     {"ｶ", "jw", {"ｶ", "カ", "", ""}},
        {"ｶﾞ", "jw", {"ｶﾞ", "ガ", "", ""}},    {"ガ", "jw", {"ｶﾞ", "ガ", "", ""}},
        {"ﾎﾟ", "jw", {"ﾎﾟ", "ポ", "", ""}},    {"ｳﾞ", "jw", {"ｳﾞ", "ヴ", "", ""}},
        {"ヵ", "jw", {"ヵ", "", "", ""}},      {"あ", "jw", {"あ", "", "", ""}},
        {"漢", "jw", {"漢", "", "", ""}},      {"ﾞ", "jw", {"ﾞ", "゛", "", ""}},
        {" ", "jw", {" ", "　", "", ""}},      {"　", "jw", {" ", "　", "", ""}},
        {"「", "jw", {"｢", "「", "", ""}},     {"〈", "jw", {"<", "〈", "", ""}},
    };
    for (const Case& c : cases) {
        Compiled compiled = Compile(Sjis(c.text), c.flags);
        ASSERT_EQ(compiled.forms.size(), 4u);
        // A kana and its voicing mark, two bytes in half width, must still make a single unit, or
        // they could not be an alternative to one full-width character.
        ASSERT_EQ(compiled.forms[0].size(), 1u) << c.text;
        for (int row = 0; row < 4; ++row) {
            std::string form = Sjis(c.forms[row]);
            uint16_t expected = form.empty() ? 0 : Stored(form);
            uint16_t actual = compiled.forms[static_cast<std::size_t>(row)][0];
            // A full-width form equal to row 0 is the same form written twice.
            if (row == 1 && expected == 0 && actual == compiled.forms[0][0])
                continue;
            EXPECT_EQ(actual, expected) << c.text << " row " << row;
        }
    }
}

TEST(MatcherCompile, WidthUnitsCountTheirShortestForm) {
    EXPECT_EQ(Compile(Sjis("ＡＢ"), "jw").tailLen, 2);
    EXPECT_EQ(Compile(Sjis("ｶﾞｽ"), "jw").tailLen, 3);
    EXPECT_EQ(Compile(Sjis("漢字"), "jw").tailLen, 4);
    Compiled wild = Compile(Sjis("ア*ガ"), "jw");
    EXPECT_EQ(wild.lastWild, 1);
    // Only ガ follows the wildcard, and its shortest form is the two-byte ｶﾞ.
    EXPECT_EQ(wild.tailLen, 2);
    EXPECT_EQ(wild.marks, (Row{markNone, markAnyString + '*', markNone}));
}

std::vector<unsigned int> ShiftOf(const std::string& text, const std::string& flags,
                                  int offset = 0) {
    CKeyPiece piece(text.c_str());
    PieceRules rules = Rules(flags, true);
    CompileKeyPiece(piece, rules);
    CShiftTable shift;
    // 9 is larger than the distances expected below, so a byte that still reads 9 was not touched
    // by the piece.
    shift.Fill(9);
    EXPECT_EQ(shift.AddPiece(piece, offset, rules.fNoWidth, rules.fNoCase),
              offset + piece.nTailLen);
    std::vector<unsigned int> table;
    for (int byte = 0; byte < 256; ++byte)
        table.push_back(shift[static_cast<unsigned char>(byte)]);
    return table;
}

TEST(MatcherShift, DistancesFromTheEnd) {
    // The letter a lies 3 and 0 bytes from the end; the smaller distance wins, since a larger one
    // could skip a match.
    std::vector<unsigned int> shift = ShiftOf("abca", "");
    EXPECT_EQ(shift['a'], 0u);
    EXPECT_EQ(shift['c'], 1u);
    EXPECT_EQ(shift['b'], 2u);
    EXPECT_EQ(shift['A'], 9u);
    EXPECT_EQ(ShiftOf("abc", "c")['A'], 2u);
    // The offset is added to the distance, so c goes from 0 to 5.
    EXPECT_EQ(ShiftOf("abc", "", 5)['c'], 5u);
}

TEST(MatcherShift, WidthFormsEndWhereTheShortestFormEnds) {
    std::vector<unsigned int> shift = ShiftOf(Sjis("ＡＢ"), "jw");
    EXPECT_EQ(shift['B'], 0u);
    EXPECT_EQ(shift['A'], 1u);
    EXPECT_EQ(shift[0x61], 0u); // second byte of Ｂ 0x8261
    EXPECT_EQ(shift[0x60], 1u); // second byte of Ａ 0x8260
    // 0x82 begins both characters, and the nearer one, Ｂ, decides. Ａ is placed as if B followed in
    // one byte, which is why its second byte has 1 and not 2.
    EXPECT_EQ(shift[0x82], 1u); // first byte of Ｂ
    std::vector<unsigned int> voiced = ShiftOf(Sjis("ガ"), "jw");
    EXPECT_EQ(voiced[0xDE], 0u);
    EXPECT_EQ(voiced[0xB6], 1u);
    EXPECT_EQ(voiced[0x4B], 0u);
    EXPECT_EQ(voiced[0x83], 1u);
}

TEST(MatcherShift, NewlineAlsoAdmitsTheCarriageReturnBeforeIt) {
    std::vector<unsigned int> shift = ShiftOf("a\\nb", "");
    EXPECT_EQ(shift['b'], 0u);
    EXPECT_EQ(shift[0x0A], 1u);
    // In a CR LF pair the CR stands one byte further from the end than the LF, hence 2 after 1.
    EXPECT_EQ(shift[0x0D], 2u);
    EXPECT_EQ(shift['a'], 2u);
}

TEST(MatcherShift, WildcardCapsEveryEntryAtItsDistance) {
    std::vector<unsigned int> shift = ShiftOf("q*cd", "", 0);
    EXPECT_EQ(shift['d'], 0u);
    EXPECT_EQ(shift['c'], 1u);
    EXPECT_EQ(shift['q'], 2u);
    // The * can cover any byte, so z, though not in the piece, may not shift further than the tail
    // cd, 2 bytes.
    EXPECT_EQ(shift['z'], 2u);
}

TEST(MatcherShift, PreparedTableCoversIgnoredBytes) {
    CMatcherRig rig("abc", "jsl/-", false);
    ASSERT_TRUE(rig.Prepared());
    const CShiftTable& shift = rig.Matcher().Shift();
    EXPECT_EQ(shift[0], 3u);
    EXPECT_EQ(shift['x'], 3u);
    // An ignored byte may stand between b and c, with c right after it, so the shift drops from 3
    // to 1.
    for (int byte : {0x20, 0x09, 0x40, 0x0A, 0x0D, int('-')})
        EXPECT_EQ(shift[static_cast<unsigned char>(byte)], 1u) << byte;
    // The full-width space is 81 40: its second byte has 1 like the others, and its first byte
    // lies one further away.
    EXPECT_EQ(shift[0x81], 2u);
}

TEST(MatcherShift, ExpressionTableUsesTheShortestOperand) {
    CMatcherRig rig("abcdef || xyz", "", true);
    ASSERT_TRUE(rig.Prepared());
    const CShiftTable& shift = rig.Matcher().Shift();
    EXPECT_EQ(shift[0], 3u);
    EXPECT_EQ(shift['q'], 3u);
    EXPECT_EQ(shift['f'], 0u);
    EXPECT_EQ(shift['z'], 0u);
    // One table serves both operands, so no shift may exceed the 3 bytes of xyz; c is 3 from the
    // end of abcdef and just reaches that limit.
    EXPECT_EQ(shift['c'], 3u);
    EXPECT_EQ(shift['x'], 2u);
}

} // namespace
