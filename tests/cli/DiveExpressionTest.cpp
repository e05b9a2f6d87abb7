/*
 * These tests run the dive on tiny file trees and compare what it prints with the exact hit lines
 * an expression should give. The fixture's constructor writes the three files and keeps their
 * paths, from which the expected output is put together. The two table tests pass -e, so
 * operators, brackets and * have their meaning; the last test leaves -e out and expects the same
 * signs to be ordinary text.
 */
#include "DiveRunner.h"

#include <gtest/gtest.h>

namespace {

// a.txt holds apple (line 1) and banana (line 2), b.txt only apple, c.txt only cherry.
class ExpressionTest : public CliTest {
protected:
    ExpressionTest() {
        a = File("a.txt", "apple\r\nbanana\r\n");
        b = File("b.txt", "apple pie\r\n");
        c = File("c.txt", "cherry\r\n");
    }
    std::string a, b, c;
};

TEST_F(ExpressionTest, OperatorsAndBlocksSelectTheFilesAndLines) {
    struct Case {
        const char* expression;
        std::string out;
    };
    // Operators decide per file, then the lines of the words found are listed. For "apple &&
    // banana" a.txt gives both its lines, though neither line holds both words, while b.txt drops
    // out for want of banana.
    const Case cases[] = {
        {"apple && banana", a + ":1:apple\n" + a + ":2:banana\n"},
        {"banana || cherry", a + ":2:banana\n" + c + ":1:cherry\n"},
        {"apple % banana", b + ":1:apple pie\n"},
        {"apple && ! banana", b + ":1:apple pie\n"},
        {"! apple", c + "\n"}, // satisfied without a line: the file alone
        {"( banana || cherry ) && ! pie", a + ":2:banana\n" + c + ":1:cherry\n"},
        {"ap[p|x]le && ! ban", b + ":1:apple pie\n"},
        {"ch[e|a]rry", c + ":1:cherry\n"},
        {"ban[^x]", a + ":2:banana\n"},
        {"ban[^a] || cherry", c + ":1:cherry\n"},
    };
    for (const Case& t : cases) {
        DiveResult r = Dive({"-e", t.expression});
        // Both sides are sorted, so the order in which the dive visits the files does not matter
        // here.
        EXPECT_EQ(SortedLines(r.out), SortedLines(t.out)) << t.expression << "\n" << r.err;
        EXPECT_EQ(r.status, 0) << t.expression;
    }
}

// A refuted place takes back only its own line, and a line stands once however its hits
// were found.
TEST(ExpressionLines, EachListedLineIsShownOnceAndOnlyRefutedPlacesAreWithdrawn) {
    struct Case {
        const char* expression;
        const char* text;
        std::vector<std::string> args;
        std::string lines; // what follows the path on each output line
    };
    const Case cases[] = {
        {"A || B[^2]", "A B2\n", {}, ":1:A B2\n"},
        {"A[^2]", "A2 A3\n", {}, ":1:A2 A3\n"},
        {"A[^2]", "A3\nA2\n", {}, ":1:A3\n"},
        {"A[^2]", "A2\nA3\n", {}, ":2:A3\n"},
        {"x || y || a*b", "x a\ny b\n", {"--nolinebreak"}, ":1:x a\n:2:y b\n"},
        {"a*b || x", "x a\nb\nx\n", {"--nolinebreak"}, ":1:x a\n:3:x\n"},
    };
    for (const Case& t : cases) {
        TempDir temp;
        DiveRunner runner(temp);
        std::string file = temp.Write("t/a.txt", t.text).string();
        std::vector<std::string> args = {"-a", temp.str() + "/t", "-e"};
        args.insert(args.end(), t.args.begin(), t.args.end());
        args.push_back(t.expression);
        DiveResult r = runner.Run(args);
        std::string expected;
        for (const std::string& line : Lines(t.lines))
            expected += file + line + "\n";
        // One file and an unsorted comparison: a line printed twice or out of order fails.
        EXPECT_EQ(r.out, expected) << t.expression << " on " << t.text << "\n" << r.err;
    }
}

TEST_F(ExpressionTest, WithoutMetacharactersTheKeywordIsPlainText) {
    // If && worked as an operator here, a.txt would be listed too, as it holds both words on
    // separate lines.
    File("d.txt", "x apple && banana y\r\n");
    DiveResult r = Dive({"apple && banana"});
    EXPECT_EQ(r.out, Tree() + "/d.txt:1:x apple && banana y\n");
}

} // namespace
