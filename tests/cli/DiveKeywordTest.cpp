/*
 * Drives the command line program over small trees and checks its exit status, output and error
 * text. A test first writes its documents with `File`, then starts the program through `Dive` or
 * `runner.Run`, and compares the returned `DiveResult`. The statuses expected here are 0 for a
 * dive that found or listed something, 1 for one that found nothing and 2 for one that was
 * refused. Changes to `runner`, such as its folder or locale, must come before the run they are
 * meant for.
 */
#include "DiveRunner.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST_F(CliTest, JapaneseKeywordPrintsPathLineAndText) {
    // The document is Shift-JIS with CR LF, while the keyword and the expected line are UTF-8
    // ended by LF alone, so both the search and the printing have to convert.
    std::string j = File("sub/j.txt", Sjis("一行目\r\n日本語のテキスト\r\n三行目\r\n"));
    File("a.txt", "nothing here\r\n");
    DiveResult r = Dive({"日本語"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, j + ":2:日本語のテキスト\n");
    EXPECT_EQ(r.err, ""); // no progress off a terminal, no report of a complete dive
}

TEST_F(CliTest, RowsFormatPrintsTheRowTextsOfEachView) {
    std::string a = File("a.txt", "x apple\r\nbanana\r\napple\tpie\r\n");
    // 2024-04-01 09:30:00 UTC; the dive runs with TZ=UTC.
    fs::last_write_time(a, fs::file_time_type::clock::from_sys(
                               std::chrono::sys_seconds(std::chrono::seconds(1711963800))));
    // The size 28 is 9 + 8 + 11 bytes, counting each CR LF as two; the date and time are those set
    // just above.
    const std::string file = "a.txt   28  24/04/01  09:30:00     A";
    struct Case {
        const char* view;
        std::string out;
    };
    const Case cases[] = {
        {"tree", Tree() + "\n  " + file + "\n    [1] x apple\n    [3] apple pie\n"},
        {"list", a + " [1] x apple\n" + a + " [3] apple pie\n"},
        {"path", Tree() + "\n  a.txt [1] x apple\n  a.txt [3] apple pie\n"},
        {"file", Tree() + "/" + file + "\n  [1] x apple\n  [3] apple pie\n"},
    };
    for (const Case& c : cases) {
        DiveResult r = Dive({"--format", "rows", "--view", c.view, "apple"});
        EXPECT_EQ(r.out, c.out) << c.view;
    }
}

TEST_F(CliTest, NothingFoundAnswersOne) {
    File("a.txt", "apple\r\n");
    DiveResult r = Dive({"cherry"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
}

TEST_F(CliTest, NoKeywordListsEveryFileOfTheTypes) {
    std::string a = File("a.txt", "x");
    std::string b = File("sub/b.txt", "y");
    File("c.dat", "z");
    DiveResult r = Dive({"-t", "*.txt"});
    EXPECT_EQ(r.status, 0) << r.err;
    // Both sides are sorted, so the order in which the folders are visited does not matter.
    EXPECT_EQ(SortedLines(r.out), SortedLines(a + "\n" + b + "\n"));
    // An empty keyword counts as none: the files are still listed, now without the one in `sub`.
    r = Dive({"-t", "*.txt", "--no-subdirs", ""});
    EXPECT_EQ(r.out, a + "\n");
}

// Paths are printed as the area was given, as grep and rg print them.
TEST_F(CliTest, AreaDefaultsToTheCurrentFolder) {
    File("a.txt", "apple\r\n");
    runner.cwd = Tree();
    DiveResult r = runner.Run({"apple"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "a.txt:1:apple\n");
}

TEST_F(CliTest, MethodSwitchesChangeWhatMatches) {
    // One line for each difference a method may ignore: full-width letters, a space inside the
    // word, and a capital.
    std::string a = File("a.txt", Sjis("ＡＰＰＬＥ pie\r\nap ple\r\nApple\r\n"));
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    const Case cases[] = {
        {{"apple"}, a + ":3:Apple\n"},          // the default method ignores case
        {{"--attr", "100000000", "apple"}, ""}, // case counts
        {{"--nowidth", "apple"}, a + ":1:" + "ＡＰＰＬＥ pie\n" + a + ":3:Apple\n"},
        {{"-m", "ファジー", "apple"},
         a + ":1:ＡＰＰＬＥ pie\n" + a + ":2:ap ple\n" + a + ":3:Apple\n"},
        {{"--attr", "100000000", "--nocase", "apple"}, a + ":3:Apple\n"},
    };
    for (const Case& c : cases) {
        DiveResult r = Dive(c.args);
        EXPECT_EQ(SortedLines(r.out), SortedLines(c.out))
            << testing::PrintToString(c.args) << r.err;
    }
}

TEST_F(CliTest, BadCommandLinesAnswerTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"--no-such-option"},
        {"--format", "xml", "a"},
        {"--max-lines", "0", "a"},
        {"--attr", "11", "a"},
        {"one", "two"},
        {"-m", "no such method", "a"},
        {"--classes", "", "a"},
        {"--to", "2020-01-01", "a"},
        {"--from", "2999-01-01", "a"},
    };
    for (const auto& args : cases) {
        DiveResult r = Dive(args);
        EXPECT_EQ(r.status, 2) << testing::PrintToString(args);
        EXPECT_FALSE(r.err.empty());
        // A refused command line must leave standard output empty, so that a reader of the results
        // never takes a message for a hit.
        EXPECT_EQ(r.out, "");
    }
}

// Dates and times that do not exist are refused, not rolled over; times keep their seconds,
// and a date alone as the end takes in the whole day.
TEST_F(CliTest, DatesAreCheckedAndTimesKeepTheirSeconds) {
    // Each value breaks one calendar or clock limit; rolled over, 2024-02-30 would become 1 March.
    // The leap day 2024-02-29 does exist and is accepted in the ranges further down.
    for (const char* bad : {"2024-13-45", "2024-02-30", "2023-02-29", "2024-01-01 25:61",
                            "2024-01-01 10:00:60", "2024-00-10", "2024-04-31"}) {
        for (const char* option : {"--from", "--to"}) {
            DiveResult r = Dive({option, bad, "a"});
            EXPECT_EQ(r.status, 2) << option << " " << bad;
            // The status alone would prove little, since a valid `--to` without `--from` can also
            // answer 2; the word in the message shows that the date itself was refused.
            EXPECT_NE(r.err.find("exist"), std::string::npos) << r.err;
        }
    }
    std::string a = File("a.txt", "apple\r\n");
    // 2024-04-01 09:30:30 UTC; the dive runs with TZ=UTC.
    fs::last_write_time(a, fs::file_time_type::clock::from_sys(
                               std::chrono::sys_seconds(std::chrono::seconds(1711963830))));
    struct Case {
        std::vector<std::string> args;
        bool found;
    };
    // Both ends are inclusive to the second: the file's 09:30:30 is found from :30 but not from
    // :31, and up to :30 but not up to :29. An end of "09:30" means 09:30:00, so it misses the
    // file by 30 seconds.
    const Case cases[] = {
        {{"--from", "2024-04-01 09:30:30", "--to", "2024-12-31"}, true},
        {{"--from", "2024-04-01 09:30:31", "--to", "2024-12-31"}, false},
        {{"--from", "2024-02-29", "--to", "2024-04-01 09:30:29"}, false},
        {{"--from", "2024-02-29", "--to", "2024-04-01 09:30:30"}, true},
        {{"--from", "2024-02-29", "--to", "2024-04-01 09:30"}, false},
        {{"--from", "2024-02-29", "--to", "2024-04-01"}, true},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.push_back("apple");
        DiveResult r = Dive(args);
        EXPECT_EQ(r.out == a + ":1:apple\n", c.found)
            << testing::PrintToString(c.args) << r.out << r.err;
    }
}

TEST_F(CliTest, MissingAreaAnswersTwoWithItsMessage) {
    runner.locale = "ja_JP.UTF-8";
    DiveResult r = runner.Run({"-a", temp.str() + "/missing", "a"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(Message(663)), std::string::npos) << r.err;
}

TEST_F(CliTest, RefusedKeywordsAnswerTwoWithTheCompilersMessage) {
    File("a.txt", "apple\r\n");
    struct Case {
        const char* keyword;
        int message;
    };
    runner.locale = "ja_JP.UTF-8";
    // An operator with nothing after it and an unknown name in double brackets are refused with
    // different messages, so each is looked up by its own number.
    for (Case c : {Case{"apple &&", 613}, Case{"[[nosuch]]", 656}}) {
        DiveResult r = Dive({"-e", c.keyword});
        EXPECT_EQ(r.status, 2) << c.keyword;
        EXPECT_NE(r.err.find(Message(c.message)), std::string::npos) << c.keyword << r.err;
    }
}

TEST_F(CliTest, HelpPrintsUsage) {
    DiveResult r = runner.Run({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Usage: zolvane-dive"), std::string::npos);
}

TEST_F(CliTest, SettingsAreWrittenOnlyWhenAsked) {
    File("a.txt", "apple\r\n");
    Dive({"apple"});
    // This has to be checked before the saving run below, which creates the folder. The folder
    // itself must be absent, not just the files in it.
    EXPECT_FALSE(fs::exists(runner.home)) << "a dive without --save-settings wrote the settings";
    EXPECT_TRUE(fs::is_empty(runner.tempFolder)); // its private copies are gone

    Dive({"--save-settings", "apple"});
    // An assertion rather than an expectation, because the next step reads this file.
    ASSERT_TRUE(fs::exists(runner.home + "/zolvane.INI"));
    std::string text = ReadBytes(runner.home + "/zolvane.INI");
    EXPECT_NE(text.find("Str0=apple"), std::string::npos) << text;
    EXPECT_TRUE(fs::exists(runner.home + "/METASTR.INI"));
}

TEST_F(CliTest, RawKeepsShiftJisBytes) {
    std::string j = File("j.txt", Sjis("漢字\r\n"));
    DiveResult r = Dive({"--raw", "漢字"});
    // Only the text of the hit stays in the document's bytes; the keyword was still given in UTF-8
    // and had to match them.
    EXPECT_EQ(r.out, j + ":1:" + Sjis("漢字") + "\n");
}

} // namespace

namespace {

// An expression that does not parse is named with the place where it goes wrong.
TEST_F(CliTest, AnExpressionErrorSaysWhereTheExpressionGoesWrong) {
    File("a.txt", "A B\r\n");
    // Places count characters from 1, not bytes: in the second expression the bracket is character
    // 7, although it is the 11th byte in UTF-8. The third has no wrong character, only a missing
    // end, so no number is given.
    struct Case {
        const char* expression;
        const char* place;
    } cases[] = {
        {"A && [B", "-e 'A && [B': the expression cannot be read from character 6\n"},
        {"検索 && [語", "-e '検索 && [語': the expression cannot be read from character 7\n"},
        {"(A && B", "-e '(A && B': the expression ends before it is complete\n"},
    };
    for (const Case& c : cases) {
        DiveResult r = Dive({"-e", c.expression});
        EXPECT_EQ(r.status, 2) << c.expression;
        EXPECT_NE(r.err.find(std::string("zolvane-dive: ") + c.place), std::string::npos) << r.err;
    }
}

} // namespace
