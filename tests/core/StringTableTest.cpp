/*
 * Checks the lookup from a numeric id to CP932 text. Results are compared as raw bytes, so
 * half-width and full-width forms count as different. An id without a text yields an empty string,
 * and groups of related texts are reached by adding an offset to the first id.
 */
#include "core/text/StringTable.h"

#include <gtest/gtest.h>
#include <string>

TEST(StringTable, HandsOutCp932Text) {
    struct Case {
        int id;
        const char* cp932;
    };
    const Case cases[] = {
        {IDS_DIVE_STOPPED, "\x8F\x88\x97\x9D\x82\xCD\x92\x86\x92\x66\x82\xB3\x82\xEA\x82\xDC\x82"
                           "\xB5\x82\xBD"}, // 処理は中断されました
        {IDS_ENTER_KEYWORD, "\xB7\xB0\xDC\xB0\xC4\xDE\x82\xF0\x93\xFC\x97\xCD\x82\xB5\x82\xC4\x89"
                            "\xBA\x82\xB3\x82\xA2"}, // ｷｰﾜｰﾄﾞを入力して下さい
        {639, "\xC0\xDE\xB2\xCB\xDE\xDD\xB8\xDE"},   // ﾀﾞｲﾋﾞﾝｸﾞ stays half-width
        {IDS_APP_TITLE, "Zolvane"},
        {282, "01234567890123456789012345678"},
    };
    // The std::string makes this a comparison of bytes; two plain pointers would be compared by
    // address.
    for (const Case& c : cases)
        EXPECT_EQ(std::string(LoadStringText(c.id)), c.cp932) << c.id;
}

TEST(StringTable, KeepsLineBreaksAndQuotes) {
    const std::string docType = LoadStringText(IDS_DOC_TYPE);
    EXPECT_EQ(docType.substr(0, 8), "Zolvane\n");
    // Starts at 1 because n line breaks separate n + 1 fields: six breaks give the seven expected.
    int fields = 1;
    for (char c : docType)
        fields += c == '\n';
    EXPECT_EQ(fields, 7);

    const std::string noMemory = LoadStringText(IDS_ACTION_NO_MEMORY);
    EXPECT_NE(noMemory.find('\n'), std::string::npos);
    EXPECT_EQ(std::string(LoadStringText(IDS_EDITOR_START_FAILED)).substr(0, 5), "\"TXT\"");
}

TEST(StringTable, UnknownIdsAreEmpty) {
    // EXPECT_STREQ tells a null pointer from an empty string, so callers may use the result
    // without a null check.
    for (int id : {0, 2, 602 - 200, 655, 99999, -1})
        EXPECT_STREQ(LoadStringText(id), "") << id;
}

TEST(StringTable, EveryRoleHasAHelpText) {
    for (int id = IDS_META_HELP_FIRST; id <= 612; ++id)
        EXPECT_GT(std::string(LoadStringText(id)).size(), 10u) << id;
}

TEST(StringTable, TabCaptionsAreConsecutive) {
    // Callers add the tab index to the first id, so renumbering one caption would break the whole
    // group.
    EXPECT_STREQ(LoadStringText(IDS_OPTION_TAB_FIRST + 4),
                 "\xCC\xA7\xB2\xD9\x95\xCF\x8A\xB7"); // ﾌｧｲﾙ変換
    EXPECT_STREQ(LoadStringText(IDS_METHOD_TAB_FIRST + 1), "\x89\x70\x95\xB6"); // 英文
    EXPECT_STREQ(LoadStringText(IDS_KEYWORD_TAB_FIRST + 1),
                 "\x93\xFC\x97\xCD\xCD\xD9\xCA\xDF\xB0"); // 入力ﾍﾙﾊﾟｰ
}
