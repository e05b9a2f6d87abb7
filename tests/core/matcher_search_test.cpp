// What the matcher finds, case by case. Every case runs once in one block and then again
// with the smallest read buffer, its text moved across each of the first block borders.
#include "matcher_support.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One row of the table below. Only the places of hits are compared here, not their lengths. The
// keyword goes through Sjis alone, so the ^ of an exclusion such as A[^2] stays in it, while in
// the text each ^ is taken out as a mark and can't be searched for.
struct SearchCase {
    const char* name;
    const char* keyword; // UTF-8
    const char* flags;   // see MethodOf
    bool meta;           // the keyword is an expression
    const char* text;    // UTF-8, '^' where each hit begins
};

// A mark counts the CP932 bytes before it. In "case ignored" the text becomes "x ABC aBc abc abd"
// with hits at 2, 6 and 10. In "exclusion of what may also match" it becomes "22 2x": the 2 at 0
// is followed by another 2 and drops out, while those at 1 and 3 remain. Unmarked text such as abd
// checks that nothing else is found.
const SearchCase kCases[] = {
    {"case kept", "abc", "", false, "x ^abc ABC aBc"},
    {"case ignored", "abc", "c", false, "x ^ABC ^aBc ^abc abd"},
    {"full-width case ignored", "ａｂｃ", "jc", false, "^ＡＢＣ ^ａｂｃ abc"},
    {"width kept", "ABC", "j", false, "ＡＢＣ ^ABC"},
    {"half-width finds full-width", "ABC", "jw", false, "^ＡＢＣ and ^ABC"},
    {"width needs Japanese text", "ABC", "w", false, "ＡＢＣ ^ABC"},
    {"full-width finds half-width", "ＡＢＣ", "jw", false, "^ABC and ^ＡＢＣ"},
    {"width and case", "abc", "jwc", false, "^ＡＢＣ ^aBc ^ａｂｃ"},
    {"voiced half-width kana", "ｶﾞｽ", "jw", false, "^ガス ^ｶﾞｽ カス ｶｽ"},
    {"voiced full-width kana", "ガス", "jw", false, "^ｶﾞｽ ^ガス カス"},
    {"full-width letter and half-width mark", "カﾞ", "jw", false, "^ガ ^ｶﾞ カ"},
    {"half-width vu", "ｳﾞ", "jw", false, "^ヴ ^ｳﾞ ウ"},
    {"half-width semi-voiced", "ﾊﾟ", "jw", false, "^パ ^ﾊﾟ バ ハ"},
    {"katakana finds half-width", "カタ", "jw", false, "^ｶﾀ ^カタ かた"},
    {"hiragana only hiragana", "かた", "jw", false, "^かた カタ ｶﾀ"},
    {"full-width digits", "12", "jw", false, "^１２ ^12"},
    {"lone voicing mark", "ﾞ", "jw", false, "^゛ ^ﾞ"},
    {"space skipped", "ab", "s", false, "^a b ^a\tb ^ab a-b"},
    {"ideographic space skipped", "ab", "js", false, "^a　b ^a b"},
    {"space kept", "ab", "", false, "a b ^ab"},
    {"line break skipped", "ab", "l", false, "x ^a\r\nb ^a\nb"},
    {"line break kept", "ab", "", false, "a\r\nb ^ab"},
    {"lone carriage return skipped", "ab", "l", false, "^a\rb"},
    {"other ignored characters", "ab", "j/-・", false, "^a-b ^a・b ^a--b a+b"},
    {"trail byte is no hit", "A", "j", false, "ア^A"},
    {"any string within a line", "a*d", "", true, "^abbbd a\nbd ^ad"},
    {"any string across lines", "a*d", "l", true, "^abbbd ^a\nbd"},
    {"any string retried further back", "ab*c", "", true, "^abbxbc"},
    {"any character", "a?b", "j", true, "^axb ^aあb ab axxb"},
    {"any character is one byte without Shift-JIS", "a?b", "", true, "^axb aあb"},
    {"escaped hexadecimal", "\\x41", "", true, "^A a"},
    {"escaped decimal and octal", "\\65\\o102", "", true, "^AB"},
    {"escaped newline", "a\\nb", "", true, "^a\r\nb ^a\nb ab"},
    {"escaped newline after a repeat", "a\\nb", "", true, "a^a\r\nb"},
    {"escaped tab", "a\\tb", "", true, "^a\tb a b"},
    {"escaped wildcard", "a\\*", "", true, "ab ^a*"},
    {"escaped operator", "A\\&&B", "", true, "^A&&B AB"},
    {"word between space and period", "cat", "b", false, "the ^cat. concat cats ^cat"},
    {"word in Japanese mode", "cat", "jb", false, "あ^cat concat ア^cat"},
    {"word search off for double-byte start", "猫cat", "jb", false, "x^猫cats"},
    {"word with wildcard", "c*t", "b", true, "^concat ^cat cats"},
    {"only wildcards", "*", "", true, "a^*b"},
    {"only wildcards, two", "?*", "", true, "a^?* ?"},
    {"two operands", "abc && xyz", "", true, "^abc ^xyz"},
    {"optional piece", "ab[x]cd", "", true, "^abcd ^abxcd abycd"},
    {"alternatives", "ab[x|y]", "", true, "^abx ^aby abz"},
    {"alternative ending like a later one", "x[ab|b]", "", true, "^xab ^xb yab"},
    {"alternative ending like a later one, reversed", "x[b|ab]", "", true, "^xab ^xb yab"},
    {"longer alternative with the same ending", "x[bc|c]", "", true, "^xbc ^xc xd"},
    {"alternatives of several pieces", "x[c|ab[k]c]", "", true, "^xabc ^xabkc ^xc"},
    {"optional piece like the one before it", "a[a]b", "", true, "^ab ^aab"},
    {"exclusion after another place", "A[^2]", "", true, "^A3\nA2\n^A4"},
    {"exclusion before another place", "A[^2]", "", true, "A2\n^A3\n"},
    {"exclusion of what may also match", "2[^2]", "", true, "2^2 ^2x"},
    {"exclusion refutes only its own place", "a[^ba]", "", true, "ab^a ^ax"},
    {"optional piece longer than the text before", "b[bb]", "", true, "^baa"},
    {"exclusion longer than the text before", "b[^bb]", "", true, "^b"},
    {"alternative longer than the text before", "ab[^aab]", "", true, "^ab"},
    {"word ending in a trail byte below 0x80", "cat表", "jb", false, " ^cat表 con^cat表"},
    {"word ending in a double-byte character", "cat亜", "jb", false, " ^cat亜 con^cat亜"},
    {"wildcard after a piece", "xyz[k]q*cd", "", true, "^xyzqdcd ^xyzkqcd"},
};

void PrintTo(const SearchCase& c, std::ostream* os) {
    *os << c.name;
}

class MatcherSearch : public ::testing::TestWithParam<SearchCase> {};

// Returns a moved copy and leaves the marks as they are, because the same marks are compared again
// with the next padding. Marks 2 and 6 with a padding of 100 give 102 and 106.
std::vector<int64_t> Shifted(const std::vector<int64_t>& marks, int64_t by) {
    std::vector<int64_t> shifted;
    for (int64_t mark : marks)
        shifted.push_back(mark + by);
    return shifted;
}

TEST_P(MatcherSearch, FindsTheMarkedHits) {
    const SearchCase& c = GetParam();
    // The keyword is converted to CP932 whether or not the flags hold j; without j the same bytes
    // are searched singly. That is why a?b must not match aあb in such a case: あ is two bytes.
    CMatcherRig rig(Sjis(c.keyword), c.flags, c.meta);
    ASSERT_TRUE(rig.Prepared());
    MarkedText marked = MarkedSjis(c.text);
    // Hits also expects the search to return 1, so a row fails on another result even when its
    // places agree.
    EXPECT_EQ(rig.Hits(marked.text), marked.marks);
}

TEST_P(MatcherSearch, FindsTheSameAcrossBlockBorders) {
    const SearchCase& c = GetParam();
    CMatcherRig rig(Sjis(c.keyword), c.flags, c.meta);
    ASSERT_TRUE(rig.Prepared());
    MarkedText marked = MarkedSjis(c.text);
    // A full block's last 256 bytes come again at the start of the next, so a hit near a border
    // can be delivered twice and must still be listed once. The padding must give no hit either,
    // since the lists are compared whole.
    ForEachBorderSplit(marked.text, [&](const std::string& document, int64_t pad) {
        EXPECT_EQ(rig.Hits(document, kBorderBufSize), Shifted(marked.marks, pad)) << "pad " << pad;
    });
}

TEST(MatcherSearchBytes, WithoutShiftJisEveryByteCanStartAHit) {
    CMatcherRig rig("A", "", false);
    ASSERT_TRUE(rig.Prepared());
    // The document is the bytes 83 41 20 41. Without j the 41 at offset 1 counts as an A although
    // it is the second byte of ア, so it is listed along with the one at 3.
    EXPECT_EQ(rig.Hits(Sjis("ア A")), (std::vector<int64_t>{1, 3}));
}

INSTANTIATE_TEST_SUITE_P(Cases, MatcherSearch, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SearchCase>& info) {
                             std::string name;
                             // Googletest allows only letters, digits and underscores in a test
                             // name and needs each to be unique, so "width and case" becomes
                             // width_and_case. Two rows whose names differ only in punctuation
                             // would collide. The cast matters because isalnum is undefined for a
                             // negative char.
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

} // namespace
