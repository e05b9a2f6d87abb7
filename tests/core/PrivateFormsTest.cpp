// Keyword characters CP932 lacks take forms of their own that no Shift-JIS text holds, a
// character and its other case side by side.
#include "core/text/PrivateForms.h"

#include "support/Sjis.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(PrivateFormsTest, CharactersCp932LacksTakeFormsThatEndNoShiftJisCharacter) {
    struct Case {
        const char* typed;
        std::string cp932;       // with the private forms
        std::string placeholder; // as texts keep it
    };
    const Case cases[] = {
        {"検索", Sjis("検索"), Sjis("検索")},
        {"café", "caf\x81\xFD", "caf" + Sjis("〓")},
        // É is the other case of é, which it meets first: the next trail byte of its lead.
        {"éÉé", "\x81\xFD\x81\xFE\x81\xFD", Sjis("〓〓〓")},
        {"😀简体", "\x81\xFD\x81\x7F" + Sjis("体"), Sjis("〓〓体")},
        {"한국어", "\x81\xFD\x81\x7F\x82\xFD", Sjis("〓〓〓")},
    };
    for (const Case& c : cases) {
        CPrivateForms forms;
        std::string cp932;
        ASSERT_TRUE(forms.Assign(c.typed, cp932)) << c.typed;
        EXPECT_EQ(cp932, c.cp932) << c.typed;
        EXPECT_EQ(WithPlaceholders(cp932), c.placeholder) << c.typed;
        std::string typedCp932, unicode;
        ASSERT_TRUE(TypedKeywordToCp932(c.typed, typedCp932, unicode));
        EXPECT_EQ(typedCp932, c.placeholder) << c.typed;
        EXPECT_EQ(unicode, c.cp932 == c.placeholder ? "" : c.typed) << c.typed;
    }
}

TEST(PrivateFormsTest, DocumentCharactersFindTheirFormsAndTheirOtherCase) {
    CPrivateForms forms;
    std::string cp932;
    ASSERT_TRUE(forms.Assign("Ωé😀", cp932));
    // Ω has a CP932 form; é and É share a lead byte, 😀 has no other case.
    EXPECT_EQ(forms.OfUnicode(U'Ω'), 0u);
    EXPECT_EQ(forms.OfUnicode(U'é'), 0x81FDu);
    EXPECT_EQ(forms.OfUnicode(U'É'), 0x81FEu);
    EXPECT_EQ(OtherCaseOfPrivateForm(0x81FD), 0x81FEu);
    EXPECT_EQ(OtherCaseOfPrivateForm(0x81FE), 0x81FDu);
    EXPECT_EQ(forms.OfUnicode(U'😀'), 0x817Fu);
    EXPECT_EQ(OtherCaseOfPrivateForm(0x817F), 0x81FFu);
    EXPECT_EQ(forms.OfUnicode(U'x'), 0u);
    // JIS X 0212 holds é at row 11, cell 17 and É at row 10, cell 17 (EUC-JP 8F AB B1, 8F AA B1).
    EXPECT_EQ(forms.OfJis0212(11, 17), 0x81FDu);
    EXPECT_EQ(forms.OfJis0212(10, 17), 0x81FEu);
    EXPECT_EQ(forms.OfJis0212(11, 18), 0u);
}

TEST(PrivateFormsTest, TooManyCharactersOrBrokenTextTakeNoForms) {
    std::string many;
    for (char32_t c = U'가'; c < U'가' + CPrivateForms::kCapacity; ++c) {
        many += static_cast<char>(0xE0 | c >> 12);
        many += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        many += static_cast<char>(0x80 | (c & 0x3F));
    }
    CPrivateForms forms;
    std::string cp932, unicode;
    EXPECT_TRUE(forms.Assign(many, cp932));
    EXPECT_FALSE(forms.Assign(many + "힣", cp932));
    EXPECT_FALSE(TypedKeywordToCp932(many + "힣", cp932, unicode));
    EXPECT_FALSE(forms.Assign("caf\xC3", cp932));
    EXPECT_FALSE(forms.Assign("\xED\xA0\x80", cp932)); // a surrogate
}

} // namespace
