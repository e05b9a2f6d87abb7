/*
 * Checks how failure reasons read on the command line in English and in Japanese. One test builds
 * reasons from text ids and plain words and compares whole sentences in both languages; the other
 * walks a range of ids and looks only for signs of a missing translation. Both choose the language
 * through the environment, which must be set before the text is asked for.
 */
#include "cli/CliMessages.h"
#include "cli/TerminalText.h"
#include "core/text/StringTable.h"
#include "support/ScopedEnv.h"
#include "support/Sjis.h"

#include <gtest/gtest.h>

namespace {

// The command line says each text by its id in the language of the locale; the words
// between the texts (a system's message, a path) stay as they are.
TEST(CliReasonText, EachTextInTheLanguageOfTheLocaleTheWordsAsTheyAre) {
    // The joint after the first text depends on the language: in the settings case Japanese puts a
    // colon before the path and English only a space, while the added ": " shows in both. The path
    // goes in as Shift-JIS and is expected back as UTF-8.
    struct Case {
        Reason reason;
        const char* english;
        const char* japanese;
    } cases[] = {
        {Reason(IDS_NOT_EXTRACTED).Add(IDS_WORK_FOLDER_UNSAFE),
         "not extracted: the work folder is no folder whose copies could be removed again",
         "解凍できません: "
         "作業フォルダは、解凍したファイルを安全に削除できるフォルダではありません"},
        {Reason(IDS_READ_ERROR).Add(IDS_FILE_CAUSE_FIRST + 8), "read error: I/O error",
         "読み込みエラー: 入出力エラー"},
        {Reason(IDS_ARCHIVE_UNREADABLE).Add("Truncated ZIP file header"),
         "archive unreadable: Truncated ZIP file header",
         "書庫を読み込めません: Truncated ZIP file header"},
        {Reason(IDS_SETTINGS_CANNOT_WRITE)
             .Add(Sjis("/h/設定/zolvane.INI"))
             .Add(": ")
             .Add(IDS_NOT_REGULAR_FILE),
         "cannot write the settings file /h/設定/zolvane.INI: not a regular file",
         "設定ファイルを書き込めません: /h/設定/zolvane.INI: 通常のファイルではありません"},
        {Reason(IDS_DIVE_BYTES_CAP), "extracted bytes cap of the dive reached, not searched",
         "ダイビングで解凍するバイト数の上限に達したため検索しません"},
    };
    for (const Case& c : cases) {
        {
            ScopedEnv lang("LANG", "C.UTF-8");
            // LC_ALL and LC_MESSAGES outrank LANG, so values inherited from the shell would
            // otherwise decide the language.
            ScopedEnv all("LC_ALL", nullptr);
            ScopedEnv messages("LC_MESSAGES", nullptr);
            EXPECT_EQ(CliReasonText(c.reason), c.english);
        }
        ScopedEnv lang("LANG", "ja_JP.UTF-8");
        ScopedEnv all("LC_ALL", nullptr);
        ScopedEnv messages("LC_MESSAGES", nullptr);
        EXPECT_EQ(CliReasonText(c.reason), c.japanese);
    }
}

// Every failure text of the program's own has an English form on the command line.
TEST(CliReasonText, EveryFailureTextHasAnEnglishForm) {
    ScopedEnv lang("LANG", "C.UTF-8");
    ScopedEnv all("LC_ALL", nullptr);
    ScopedEnv messages("LC_MESSAGES", nullptr);
    int texts = 0;
    for (int id = IDS_ENDED_FILES_NOT_REMOVED; id <= IDS_REASON_LAST; ++id) {
        std::string japanese = ToTerminal(LoadStringText(id));
        // Ids in the range without a text are skipped and not counted.
        if (japanese.empty())
            continue;
        ++texts;
        std::string english = CliStringText(id);
        EXPECT_NE(english, japanese) << id;
        // Every byte of a non-ASCII character in UTF-8 is 0x80 or more, so this also catches a
        // text only partly in English. The byte must be unsigned: a signed char would always be
        // below 0x80.
        for (unsigned char byte : english)
            EXPECT_LT(byte, 0x80) << id << ": " << english;
    }
    // Fails if every id was skipped, when the loop would have checked nothing.
    EXPECT_GT(texts, 0);
}

} // namespace
