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
        EXPECT_EQ(SortedLines(r.out), SortedLines(t.out)) << t.expression << "\n" << r.err;
        EXPECT_EQ(r.status, 0) << t.expression;
    }
}

TEST_F(ExpressionTest, WithoutMetacharactersTheKeywordIsPlainText) {
    File("d.txt", "x apple && banana y\r\n");
    DiveResult r = Dive({"apple && banana"});
    EXPECT_EQ(r.out, Tree() + "/d.txt:1:x apple && banana y\n");
}

} // namespace
