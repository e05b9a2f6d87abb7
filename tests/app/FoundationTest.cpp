// What the desktop program stands on: a Japanese font, the CP932 conversion, the labels.
#include "app/MenuResource.h"
#include "dialogs/WxText.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <string>

TEST(Foundation, JapaneseFontIsInstalled) {
    std::unique_ptr<FILE, int (*)(FILE*)> list(popen("fc-list :lang=ja", "r"), pclose);
    ASSERT_TRUE(list);
    char line[512];
    EXPECT_NE(std::fgets(line, sizeof line, list.get()), nullptr)
        << "no font for Japanese (fonts-noto-cjk)";
}

// The table is code page 932's, not glibc's SHIFT_JIS: 0x8160 is the full-width tilde and
// the NEC extensions are there.
TEST(Foundation, Cp932ConvertsBothWays) {
    struct Case {
        const char* cp932;
        const char* utf8;
    } cases[] = {
        {"\x8C\x9F\x8D\xF5", "検索"}, {"\x81\x60", "～"}, {"\x87\x40", "①"},
        {"\xB6\xC0", "ｶﾀ"},           {"abc\\", "abc\\"},
    };
    for (const Case& c : cases) {
        wxString shown = FromCp932(c.cp932);
        EXPECT_EQ(shown, wxString::FromUTF8(c.utf8)) << c.utf8;
        std::string back;
        ASSERT_TRUE(ToCp932(shown, back)) << c.utf8;
        EXPECT_EQ(back, c.cp932) << c.utf8;
    }
}

TEST(Foundation, TextsWithoutCp932FormAreReportedNotEmptied) {
    std::string out = "old";
    EXPECT_FALSE(ToCp932(wxString::FromUTF8("a😀b"), out));
    EXPECT_TRUE(out.empty());
    // A byte CP932 leaves undefined shows as a replacement mark, the rest stays readable.
    EXPECT_EQ(FromCp932("a\xA0"
                        "b"),
              wxString::FromUTF8("a\xEF\xBF\xBD"
                                 "b"));
}

TEST(Foundation, MnemonicMarksBecomeAmpersands) {
    struct Case {
        const char* resource;
        const char* shown;
    } cases[] = {
        {"開く(\036O\037ﾋ)...\tCtrl+O", "開く(&Oﾋ)...\tCtrl+O"},
        {"ﾄﾞﾗｯｸﾞ&&ﾄﾞﾛｯﾌﾟ･ｻｰﾊﾞｰ(\036D\037ﾄ)", "ﾄﾞﾗｯｸﾞ&&ﾄﾞﾛｯﾌﾟ･ｻｰﾊﾞｰ(&Dﾄ)"},
        {"最新のファイル", "最新のファイル"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MnemonicLabel(wxString::FromUTF8(c.resource)), wxString::FromUTF8(c.shown))
            << c.shown;
}

// Every label with a letter and a kana letter in parentheses carries the mark around the letter.
TEST(Foundation, EveryMenuLabelCarriesItsMnemonic) {
    for (const MenuResource& menu : MainMenuResource()) {
        EXPECT_NE(std::string(menu.title).find("(\036"), std::string::npos) << menu.title;
        for (const MenuItemResource& item : menu.items) {
            if (item.id == 0 || std::string(item.label) == "最新のファイル")
                continue;
            std::string label = item.label;
            std::size_t mark = label.find("(\036");
            ASSERT_NE(mark, std::string::npos) << label;
            EXPECT_EQ(label[mark + 3], '\037') << label;
        }
    }
}
