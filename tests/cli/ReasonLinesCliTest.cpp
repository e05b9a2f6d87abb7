#include "DiveRunner.h"
#include "platform/StringIds.h"

#include <gtest/gtest.h>

namespace {

// What a dive leaves out is said on stderr in the language of the locale, and in the search
// log in the program's own Japanese whatever the locale.
class ReasonLinesCliTest : public CliTest {
protected:
    ReasonLinesCliTest() {
        File("plain.txt", "hit\n");
        File("bad.zip", "no archive at all");
        Archive("zip.py", Tree() + "/z.zip",
                {"../up.txt=" + Scratch("up", "hit\n"), "in.txt=" + Scratch("in", "hit\n")});
    }
};

TEST_F(ReasonLinesCliTest, StderrSpeaksTheLocaleAndTheLogSpeaksJapanese) {
    const std::string t = Tree() + "/";
    const std::string log = temp.str() + "/log.txt";
    struct Case {
        const char* locale;
        std::string unreadable; // the bad archive's reason on stderr
        std::string leaves;     // the member's reason on stderr
    } cases[] = {
        {"C.UTF-8", "archive unreadable: no ZIP central directory",
         "member path leaves the extraction folder, not extracted"},
        {"ja_JP.UTF-8", "書庫を読み込めません: ZIP の中央ディレクトリがありません",
         "メンバーのパスが解凍フォルダの外を指すため解凍しません"},
    };
    for (const Case& c : cases) {
        std::remove(log.c_str());
        runner.locale = c.locale;
        DiveResult r = Dive({"--log=" + log, "hit"});
        EXPECT_EQ(r.status, 2) << c.locale << r.err;
        EXPECT_EQ(SortedLines(r.out),
                  SortedLines(t + "plain.txt:1:hit\n" + t + "z.zip;in.txt:1:hit\n"));
        EXPECT_EQ(SortedLines(r.err),
                  SortedLines("zolvane-dive: " + t + "bad.zip: " + c.unreadable + "\n" +
                              "zolvane-dive: " + t + "z.zip;../up.txt: " + c.leaves + "\n"))
            << c.locale;
        std::string logged = ReadBytes(log);
        EXPECT_NE(logged.find(t + "bad.zip (" + Message(IDS_ARCHIVE_UNREADABLE) +
                              Message(IDS_ZIP_NO_DIRECTORY) + ")"),
                  std::string::npos)
            << logged;
        EXPECT_NE(logged.find(t + "z.zip;../up.txt (" + Message(IDS_MEMBER_PATH_LEAVES) + ")"),
                  std::string::npos)
            << logged;
    }
}

} // namespace
