// zolvane-dive next to grep: the everyday options, exit statuses and the messages a grep user
// expects, on small trees the tests write.
#include "DiveRunner.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Areas are given relative to the runner's folder, so printed paths begin with "t/".
class GrepConventionsTest : public CliTest {
protected:
    // The files differ on purpose: a.txt has CRLF line ends, which the expected output does not
    // show, b.c has the keyword only inside longer words, and c.dat has it as a whole word, which
    // is what -w must tell apart.
    GrepConventionsTest() {
        File("a.txt", "one\r\ntwo apple\r\nthree\r\nfour\r\nsix Apple apple\r\n");
        File("sub/b.c", "pineapple\napplet\n");
        File("sub/c.dat", "apple\n");
        // The s suffix keeps the bytes after the NUL; as a plain literal the text would end at the
        // first "apple", and the file would hold no NUL to make it binary.
        File("bin.dat", "apple\0\x01\x02 apple\n"s);
    }
};

TEST_F(GrepConventionsTest, OptionsAsGrepMeansThem) {
    struct Case {
        std::vector<std::string> args;
        std::string out;
        int status;
    };
    const std::string a2 = "t/a.txt:2:two apple\n", a5 = "t/a.txt:5:six Apple apple\n";
    const std::string b = "t/sub/b.c:1:pineapple\nt/sub/b.c:2:applet\n",
                      c = "t/sub/c.dat:1:apple\n";
    const std::string binary = "t/bin.dat: binary file matches\n";
    const Case cases[] = {
        {{"apple", "t"}, a2 + a5 + binary + b + c, 0},
        {{"-s", "Apple", "t"}, a5, 0},
        {{"-i", "APPLE", "t/a.txt"}, a2 + a5, 0},
        {{"-w", "apple", "t/sub"}, c, 0},
        {{"-l", "apple", "t"}, "t/a.txt\nt/bin.dat\nt/sub/b.c\nt/sub/c.dat\n", 0},
        {{"-c", "apple", "t/a.txt", "t/sub"}, "t/a.txt:2\nt/sub/b.c:2\nt/sub/c.dat:1\n", 0},
        {{"-q", "apple", "t"}, "", 0},
        {{"-q", "cherry", "t"}, "", 1},
        {{"-A1", "two", "t/a.txt"}, a2 + "t/a.txt-3-three\n", 0},
        {{"-B", "1", "three", "t/a.txt"}, "t/a.txt-2-two apple\nt/a.txt:3:three\n", 0},
        {{"-C1", "-s", "apple", "t/a.txt"},
         "t/a.txt-1-one\n" + a2 + "t/a.txt-3-three\nt/a.txt-4-four\n" + a5,
         0},
        {{"-A1", "-e", "one || four", "t/a.txt"},
         "t/a.txt:1:one\nt/a.txt-2-two apple\n--\nt/a.txt:4:four\nt/a.txt-5-six Apple apple\n",
         0},
        {{"-hN", "apple", "t/a.txt"}, "two apple\nsix Apple apple\n", 0},
        {{"-rl", "applet", "t"}, "t/sub/b.c\n", 0},
        {{"-l0", "apple", "t/sub"}, std::string("t/sub/b.c\0t/sub/c.dat\0", 22), 0},
        {{"-H", "-0", "two", "t/a.txt"},
         std::string("t/a.txt\0"
                     "2:two apple\n",
                     20),
         0},
        {{"--text", "-c", "apple", "t/bin.dat"}, "t/bin.dat:1\n", 0},
        {{"-t", "*.txt,*.c", "apple", "t"}, a2 + a5 + b, 0},
        {{"-a", "t/sub", "-a", "t/a.txt", "applet"}, "t/sub/b.c:2:applet\n", 0},
        {{"cherry", "t"}, "", 1},
    };
    for (const Case& c : cases) {
        DiveResult r = runner.Run(c.args);
        EXPECT_EQ(r.out, c.out) << testing::PrintToString(c.args);
        EXPECT_EQ(r.status, c.status) << testing::PrintToString(c.args) << r.err;
        // Standard error must stay empty for status 1 as well: finding nothing is no error.
        EXPECT_EQ(r.err, "") << testing::PrintToString(c.args);
    }
}

// The whole line is printed, also far past the 128 bytes a result row keeps; a line too
// long to print is cut to a window around the hit, its number still exact.
TEST_F(GrepConventionsTest, TheWholeLineOrAWindowAroundTheHit) {
    // The first long line has 300 + 7 + 300 = 607 bytes and must come whole; the second has 40007
    // and must be cut.
    std::string longLine = std::string(300, 'x') + " apple " + std::string(300, 'y');
    std::string huge = std::string(20000, 'x') + " apple " + std::string(20000, 'y');
    File("long/l.txt", "first\n" + longLine + "\n" + huge + "\nlast apple\n");
    DiveResult r = runner.Run({"apple", "t/long"});
    std::vector<std::string> lines = Lines(r.out);
    // An ASSERT, because the lines are indexed below; the message shows only the first 200 bytes
    // since the lines are so long.
    ASSERT_EQ(lines.size(), 3u) << r.out.substr(0, 200);
    EXPECT_EQ(lines[0], "t/long/l.txt:2:" + longLine);
    EXPECT_EQ(lines[1].rfind("t/long/l.txt:3:", 0), 0u);
    EXPECT_NE(lines[1].find(" apple "), std::string::npos);
    // The 20 leaves room for the prefix "t/long/l.txt:3:", which is 15 bytes, beside at most 4096
    // bytes of the line.
    EXPECT_LE(lines[1].size(), 4096u + 20);
    EXPECT_EQ(lines[2], "t/long/l.txt:4:last apple");
}

TEST_F(GrepConventionsTest, ColoursMarkEveryHitOfTheLine) {
    DiveResult r = runner.Run({"--color=always", "-s", "apple", "t/a.txt"});
    // These are the sequences GNU grep writes by default: magenta path, cyan separator, green line
    // number and bold red hit, each followed by an erase to the end of the line.
    const std::string path = "\x1b[35m\x1b[Kt/a.txt\x1b[m\x1b[K",
                      colon = "\x1b[36m\x1b[K:\x1b[m\x1b[K";
    const std::string hit = "\x1b[01;31m\x1b[Kapple\x1b[m\x1b[K";
    EXPECT_EQ(Lines(r.out)[1],
              path + colon + "\x1b[32m\x1b[K5\x1b[m\x1b[K" + colon + "six Apple " + hit);
    EXPECT_EQ(runner.Run({"--color=never", "-s", "apple", "t/a.txt"}).out,
              "t/a.txt:2:two apple\nt/a.txt:5:six Apple apple\n");
    EXPECT_EQ(runner.Run({"-s", "apple", "t/a.txt"}).out.find('\x1b'),
              std::string::npos); // auto: not a terminal
}

TEST_F(GrepConventionsTest, MessagesNameTheValueAndStartWithTheProgramName) {
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    // Here -m chooses a search method, unlike grep's -m. The expected names come from the string
    // table through Message, so rewording them there does not break the test. The hint about
    // --help follows the wrong option value but not the missing path, the unknown method or the
    // broken expression.
    const Case cases[] = {
        {{"apple", "t/nowhere"}, "zolvane-dive: t/nowhere: no such file or folder\n"},
        {{"-m", "bogus", "apple", "t"},
         "zolvane-dive: --method: bogus: no search method of that name; the settings have '" +
             Message(618) + "', '" + Message(620) + "', '" + Message(621) + "'\n"},
        {{"--color=sometimes", "x"},
         "zolvane-dive: --color takes one of always, auto, never, not 'sometimes'\n"
         "Try 'zolvane-dive --help'.\n"},
        {{"-e", "apple && (", "t"},
         "zolvane-dive: -e 'apple && (': syntax error in the expression: the keyword is written "
         "wrongly.\nzolvane-dive: -e 'apple && (': the expression ends before it is complete\n"},
    };
    for (const Case& c : cases) {
        DiveResult r = runner.Run(c.args);
        EXPECT_EQ(r.status, 2) << testing::PrintToString(c.args);
        EXPECT_EQ(r.err, c.err) << testing::PrintToString(c.args);
    }
    DiveResult v = runner.Run({"--version"});
    // Only the program name is compared, so a new version number needs no change here.
    EXPECT_EQ(v.out.rfind("zolvane-dive ", 0), 0u);
    EXPECT_EQ(v.status, 0);
}

TEST_F(GrepConventionsTest, TheLogGoesToStderrOrAFile) {
    // "two" after a bare --log is the keyword, not a file name; a log file is given only with "=",
    // as below. The log must not get into stdout, which still holds just the hit.
    DiveResult r = runner.Run({"--log", "two", "t/a.txt"});
    EXPECT_EQ(r.out, "t/a.txt:2:two apple\n");
    EXPECT_NE(r.err.find("FindSpec-> KeyWord: two"), std::string::npos) << r.err;
    std::string logFile = temp.str() + "/dive.log";
    r = runner.Run({"--log=" + logFile, "two", "t/a.txt"});
    EXPECT_EQ(r.err, "");
    EXPECT_NE(ReadBytes(logFile).find("FindSpec-> KeyWord: two"), std::string::npos);
}

TEST_F(GrepConventionsTest, AFailedWriteIsAnErrorWithItsReason) {
    // Each write to /dev/full fails with ENOSPC, which stands in for a full disk. The descriptor's
    // close-on-exec flag does no harm, since the child duplicates it onto its stdout.
    int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (full < 0)
        GTEST_SKIP() << "no /dev/full";
    DiveResult r = runner.Wait(runner.StartWritingTo({"apple", "t"}, full));
    ::close(full);
    // There are hits in the tree, yet the lost output must give 2 and not 0.
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "zolvane-dive: write error: No space left on device\n");
}

// Root reads every file, so the dive runs as an unprivileged user when the tests run as root.
TEST_F(GrepConventionsTest, AnUnreadableFolderIsNamedAndGivesTwo) {
    File("locked/x.txt", "apple\n");
    fs::permissions(Tree() + "/locked", fs::perms::none);
    // The runner opens only its own folder and the temporary one to the unprivileged user, so the
    // test has to open the tree and sub itself.
    fs::permissions(Tree(), fs::perms::all, fs::perm_options::add);
    fs::permissions(Tree() + "/sub", fs::perms::all, fs::perm_options::add);
    // When the tests do not run as root, the dive runs as the owner of the folder, and perms::none
    // shuts out the owner as well.
    runner.asNobody = ::geteuid() == 0;
    DiveResult r = runner.Run({"-l", "apple", "t"});
    EXPECT_EQ(r.status, 2);
    // The unreadable folder does not stop the search: the hits of all other files are still listed
    // beside status 2.
    EXPECT_EQ(r.out, "t/a.txt\nt/bin.dat\nt/sub/b.c\nt/sub/c.dat\n");
    EXPECT_EQ(r.err, "zolvane-dive: t/locked: folder not searched: Permission denied\n");
    // Without its permissions back, a user other than root could not empty the folder when the
    // tree is removed.
    fs::permissions(Tree() + "/locked", fs::perms::owner_all);
}

} // namespace

namespace {

TEST_F(GrepConventionsTest, GrepHabitsAreAnsweredWithWhatToWriteInstead) {
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    // Only the telling part of each message is compared. The option in Japanese must be named
    // whole, not cut in the middle of a multi-byte character, and the value of --from must be
    // quoted with its bad ending.
    const Case cases[] = {
        {{"-e", "apple", "-e", "pear"}, "-e 'A || B'"},
        {{"-m", "1", "apple"}, "--max-count 1"},
        {{"-テスト", "apple"}, "unknown option -テスト\n"},
        {{"--from", "2024-05-01Tgarbage", "apple"}, "'2024-05-01Tgarbage'"},
        {{"--encoding", "latin1", "apple"}, "cp932"},
        {{"--save", "x.tax", "apple", "-"}, "--save keeps paths to files"},
    };
    for (const Case& c : cases) {
        DiveResult r = runner.Run(c.args);
        EXPECT_EQ(r.status, 2) << testing::PrintToString(c.args);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
    // Names are taken in either case. The check is "not 2" because a dive that finds nothing under
    // a given encoding may rightly end with 1; only a refused name matters here.
    for (const char* name : {"CP932", "shift_jis", "euc-jp", "utf-8", "UTF-16LE", "utf-16be"})
        EXPECT_NE(runner.Run({"--encoding", name, "apple", "t"}).status, 2) << name;
}

TEST_F(GrepConventionsTest, TheVersionNamesWhatTheBuildCanDo) {
    DiveResult r = runner.Run({"--version"});
    // The pieces stop before whatever depends on the build, such as the number after "libarchive "
    // or the value after "scan: ".
    for (const char* feature : {"archives: LZH, ZIP (libarchive ", "encodings: Shift-JIS, UTF-8",
                                "threads: up to 256", "scan: "})
        EXPECT_NE(r.out.find(feature), std::string::npos) << r.out;
}

} // namespace

namespace {

// Every message of one run in one language: Japanese under a Japanese locale, English
// under any other; the search log keeps the program's own texts.
TEST_F(GrepConventionsTest, MessagesSpeakTheLanguageOfTheLocale) {
    struct Case {
        std::vector<std::string> args;
        std::string english;
        std::string japanese;
    };
    // Each case carries a piece of both languages, because the test looks for the right one and
    // also for the absence of the other, so that a run mixing the two fails. Japanese texts that
    // stand in the string table are taken from it; the others are written out.
    const Case cases[] = {
        {{"apple", "t/nowhere"}, "t/nowhere: no such file or folder", "t/nowhere: " + Message(663)},
        {{"--max-depth", "x", "apple"},
         "--max-depth needs a number from 0 to",
         "--max-depth には 0 から"},
        {{"-e", "apple &&", "t"}, "syntax error in the expression", Message(613)},
        {{"--bogus"}, "Try 'zolvane-dive --help'.", "'zolvane-dive --help' で使い方を表示します。"},
    };
    for (const Case& c : cases) {
        for (const char* locale : {"C.UTF-8", "en_US.UTF-8", "ja_JP.UTF-8"}) {
            runner.locale = locale;
            DiveResult r = runner.Run(c.args);
            // "ja_JP.UTF-8" begins with "ja" and expects Japanese; the C and en_US locales both
            // expect English.
            bool japanese = std::string(locale).rfind("ja", 0) == 0;
            EXPECT_NE(r.err.find(japanese ? c.japanese : c.english), std::string::npos)
                << locale << "\n"
                << r.err;
            EXPECT_EQ(r.err.find(japanese ? c.english : c.japanese), std::string::npos)
                << locale << "\n"
                << r.err;
        }
    }
    // The loop ends with the Japanese locale still set. Going back to C.UTF-8 shows that the log
    // has the string table's text even where messages are English.
    runner.locale = "C.UTF-8";
    DiveResult log = runner.Run({"--log", "apple", "t"});
    EXPECT_NE(log.err.find(Message(647)), std::string::npos) << log.err;
}

} // namespace
