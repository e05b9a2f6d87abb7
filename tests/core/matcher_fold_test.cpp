// The folds beyond width and case: kana, compatibility forms, variants and kanji forms, on
// the keyword's side and on the text's, with the length of every hit. Every case runs in
// one block and again with the smallest read buffer, moved across the first block borders.
#include "matcher_support.h"
#include "support/CaseName.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One row of the table below. The keyword passes only through Cp932Of, while in the text every [
// and ] is taken out as a mark. A text therefore can't hold a literal bracket, and neither string
// can hold a literal opening brace.
struct FoldCase {
    const char* name;
    const char* keyword; // UTF-8; {XXXX} is the CP932 character of that code
    const char* flags;   // see MethodOf
    bool meta;           // the keyword is an expression
    const char* text;    // UTF-8 and {XXXX} as in the keyword; each hit between [ and ]
};

// The marks enclose the bytes matched in the text, whose number may differ from the keyword's. In
// "two digits" the hits are 0+2 for ⑩, 3+2 for 10 and 6+3 for ①0, as a circled digit takes two
// bytes and a plain one takes one. Text outside the brackets must stay unlisted, since the whole
// lists are compared.
const FoldCase kCases[] = {
    {"hiragana finds katakana", "ふぁいる", "jk", false, "[ファイル] [ﾌｧｲﾙ] [ふぁいる] ふぁいろ"},
    {"katakana finds hiragana", "ファイル", "jk", false, "[ふぁいる] [ﾌｧｲﾙ] [ファイル]"},
    {"half-width katakana", "ﾌｧｲﾙ", "jk", false, "[ふぁいる] [ファイル]"},
    {"voiced kana", "ぶどう", "jk", false, "[ブドウ] [ﾌﾞﾄﾞｳ] ふとう [ぶどう]"},
    {"semi-voiced kana and marks", "ぱーてぃー", "jk", false, "[パーティー] [ﾊﾟｰﾃｨｰ]"},
    {"vu has no hiragana", "ヴ", "jk", false, "[ヴ] [ｳﾞ] う"},
    {"kana leaves letters alone", "ａ", "jk", false, "a [ａ]"},
    {"kana off", "ふぁいる", "j", false, "ファイル ﾌｧｲﾙ [ふぁいる]"},
    {"circled digit", "①", "jx", false, "[①] [1] ２"},
    {"digit finds circled digit", "1", "jx", false, "[1] [①]"},
    {"two digits", "10", "jx", false, "[⑩] [10] [①0] 1"},
    {"parenthesised ideograph", "(株)", "jx", false, "[(株)] [㈱] 株"},
    {"parenthesised ideograph in the keyword", "㈱", "jx", false, "[㈱] [(株)]"},
    {"squared word", "キロ", "jx", false, "[㌔] [キロ] キ"},
    {"squared word in the keyword", "㌔", "jx", false, "[キロ] [㌔] ｷﾛ"},
    {"squared word with kana and width", "㌔", "jxkw", false, "[ｷﾛ] [きろ] [㌔]"},
    {"squared word with a voiced letter", "グラム", "jx", false, "[㌘] [グラム]"},
    {"squared word as half-width kana", "㌘", "jxw", false, "[ｸﾞﾗﾑ]"},
    {"roman numeral", "Ⅲ", "jx", false, "[III] [Ⅲ] [{FA4C}] [ⅡI] II"},
    {"letters find roman numerals", "III", "jx", false, "[Ⅲ] [ⅡI] [IⅡ] [III]"},
    {"small roman numeral through case", "III", "jxc", false, "[ⅲ] [iii] [Ⅲ]"},
    {"era name", "平成", "jx", false, "[㍻] [平成]"},
    {"era name in the keyword", "㍻元年", "jx", false, "[平成元年] [㍻元年] 平元年"},
    {"compatibility forms off", "①", "j", false, "1 [①]"},
    {"repeated code", "Ⅲ", "jv", false, "[Ⅲ] [{FA4C}] III"},
    {"repeated code in the keyword", "{FA4C}", "jv", false, "[Ⅲ] [{FA4C}]"},
    {"three codes of one character", "¬", "jv", false, "[¬] [{EEF9}] [{FA54}]"},
    {"wave dash and fullwidth tilde", "〜", "jv", false, "[～] [〜]"},
    {"minus and fullwidth hyphen-minus", "−", "jv", false, "[－] [−]"},
    {"repeated kanji code", "{ED95}", "jv", false, "[{FAB1}] [{ED95}] 崎"},
    {"variants off", "Ⅲ", "j", false, "{FA4C} [Ⅲ]"},
    {"old and new kanji forms", "渡辺", "jf", false, "[渡辺] [渡邊] [渡邉] 渡部"},
    {"new form finds old form", "国学", "jf", false, "[國學] [国学] [國学]"},
    {"old form finds new form", "澤齋", "jf", false, "[沢斎]"},
    {"name variants", "高崎", "jf", false, "[髙﨑] [高崎]"},
    {"kanji forms off", "渡辺", "j", false, "渡邊 [渡辺]"},
    {"kanji forms with spaces skipped", "渡辺", "jfs", false, "[渡 邊] [渡　辺]"},
    {"squared word across a line break", "㌔", "jxl", false, "[キ\r\nロ] [㌔]"},
    {"kana across a line break", "ふぁいる", "jkl", false, "[ファイ\r\nル]"},
    {"kanji forms in an expression", "渡?辺", "jf", true, "[渡x邊] [渡の辺]"},
    {"compatibility forms in an expression", "①*目", "jx", true, "[1丁目] [①丁目]\n2丁目"},
    {"every fold at once", "わたなべ㈱", "jwckxvf", false, "[ワタナベ(株)] [ﾜﾀﾅﾍﾞ㈱]"},
};

// Googletest finds this overload through the argument's namespace and prints the case name on a
// failure instead of the raw bytes of the struct.
void PrintTo(const FoldCase& c, std::ostream* os) {
    *os << c.name;
}

// UTF-8 with {XXXX} codes, converted to CP932.
std::string Cp932Of(const std::string& text) {
    // Several CP932 codes can stand for one Unicode character, so UTF-8 alone can't say which one
    // a test means. Text between the braced codes goes through Sjis, and a braced code is written
    // as it stands: {FA4C} gives the bytes FA and 4C, lead byte first.
    std::string out;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find('{', from)) != std::string::npos;) {
        out += Sjis(text.substr(from, at - from));
        unsigned long code = std::strtoul(text.substr(at + 1, 4).c_str(), nullptr, 16);
        out += static_cast<char>(code >> 8);
        out += static_cast<char>(code & 0xFF);
        // Steps over both braces and exactly four digits; a code of another length would put the
        // next search at the wrong place.
        from = at + 6;
    }
    return out + Sjis(text.substr(from));
}

// Place and length in bytes of the CP932 text, not in characters. The defaulted comparison lets
// EXPECT_EQ compare whole vectors of hits.
struct Hit {
    int64_t pos;
    int length;
    bool operator==(const Hit&) const = default;
};

void PrintTo(const Hit& hit, std::ostream* os) {
    *os << hit.pos << "+" << hit.length;
}

struct Marked {
    std::string text;
    std::vector<Hit> hits;
};

// Cuts the UTF-8 at the brackets and converts each part on its own, so the size of the text so far
// is the CP932 offset of the bracket. Looking at single bytes is enough, because no byte of a
// multi-byte UTF-8 character equals an ASCII bracket.
Marked MarkedHits(const std::string& utf8) {
    Marked marked;
    std::string part;
    for (char ch : utf8) {
        if (ch != '[' && ch != ']') {
            part += ch;
            continue;
        }
        marked.text += Cp932Of(part);
        part.clear();
        int64_t at = static_cast<int64_t>(marked.text.size());
        // An opening bracket adds a hit with no length yet and the closing one fills it in. Pairs
        // must not be nested, and a closing bracket needs an opening one before it, as back()
        // needs a non-empty vector.
        if (ch == '[')
            marked.hits.push_back({at, 0});
        else
            marked.hits.back().length = static_cast<int>(at - marked.hits.back().pos);
    }
    marked.text += Cp932Of(part);
    return marked;
}

// The hits of one search; an expression notes no lengths, so only its places count.
std::vector<Hit> Found(CMatcherRig& rig, const std::string& document, bool meta, int bufSize,
                       int64_t shift = 0) {
    CMemoryScanTarget target(document, bufSize);
    EXPECT_EQ(rig.Search(target), 1);
    std::vector<Hit> hits;
    for (const CMemoryScanTarget::Entry& entry : target.shown) {
        if (!entry.file)
            hits.push_back({entry.pos - shift, meta ? 0 : entry.length});
    }
    return hits;
}

// Sets the lengths to 0 for an expression just as Found does, so comparing two hits comes down to
// their places.
std::vector<Hit> Expected(const Marked& marked, bool meta) {
    std::vector<Hit> hits = marked.hits;
    for (Hit& hit : hits)
        hit.length = meta ? 0 : hit.length;
    return hits;
}

class MatcherFold : public ::testing::TestWithParam<FoldCase> {};

TEST_P(MatcherFold, FindsTheMarkedHits) {
    const FoldCase& c = GetParam();
    CMatcherRig rig(Cp932Of(c.keyword), c.flags, c.meta);
    ASSERT_TRUE(rig.Prepared());
    Marked marked = MarkedHits(c.text);
    EXPECT_EQ(Found(rig, marked.text, c.meta, 100 * 1024), Expected(marked, c.meta));
}

TEST_P(MatcherFold, FindsTheSameAcrossBlockBorders) {
    const FoldCase& c = GetParam();
    CMatcherRig rig(Cp932Of(c.keyword), c.flags, c.meta);
    ASSERT_TRUE(rig.Prepared());
    Marked marked = MarkedHits(c.text);
    // One prepared rig searches every padded document, so anything a search left behind in the
    // matcher could show up as a wrong result in a later one.
    ForEachBorderSplit(marked.text, [&](const std::string& document, int64_t pad) {
        EXPECT_EQ(Found(rig, document, c.meta, kBorderBufSize, pad), Expected(marked, c.meta))
            << "pad " << pad;
    });
}

// A hit starts on a character with the folds too: the second byte of ① is the byte of @.
TEST(MatcherFoldUnits, EveryFoldKeepsToCharacters) {
    CMatcherRig rig(Sjis("@"), "jkxvf", false);
    ASSERT_TRUE(rig.Prepared());
    // The document is the bytes 87 40 40. The keyword 40 fits at 1 and at 2, but 1 lies inside ①,
    // which leaves the single hit 2+1.
    EXPECT_EQ(Found(rig, Sjis("①@"), false, 1024), (std::vector<Hit>{{2, 1}}));
}

INSTANTIATE_TEST_SUITE_P(Cases, MatcherFold, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FoldCase>& info) {
                             return CaseName(info.index, info.param.name);
                         });

} // namespace
