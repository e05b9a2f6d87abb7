// The line number and text of a hit are those of the line where the hit begins, also when
// the hit begins in the bytes a block repeats from the block before and is confirmed only
// from its end in the next block.
#include "DiveRunner.h"

#include <gtest/gtest.h>

namespace {

// Lines 1 to 10 of 99 periods each fill 1000 bytes; line 11 then holds `tail` at offset
// 1000 and `hit` right after it, with the rest of the text after the hit.
std::string Document(const std::string& tail, const std::string& hit) {
    std::string text;
    for (int line = 0; line < 10; ++line)
        text += std::string(99, '.') + "\n";
    return text + tail + hit + "\nend\n";
}

TEST(DiveLineNumbers, AHitBeginningBeforeABlockBorderGetsTheLineWhereItBegins) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string tail; // 1 KB blocks: the second block's new bytes begin at 1023
        std::string hit;
    };
    const Case cases[] = {
        {"line breaks skipped",
         {"--read-kb", "1", "--nolinebreak", "ab"},
         std::string(20, '-'),
         "a\r\n\r\n\r\n\r\nb"},
        {"line breaks skipped, hit at the border",
         {"--read-kb", "1", "--nolinebreak", "ab"},
         std::string(22, '-'),
         "a\n\nb"},
        {"escaped newline", {"--read-kb", "1", "-e", "a\\nb"}, std::string(21, '-'), "a\r\nb"},
        {"any string across lines",
         {"--read-kb", "1", "--nolinebreak", "-e", "a*b"},
         std::string(20, '-'),
         "a\n\n\nb"},
    };
    for (const Case& c : cases) {
        TempDir temp;
        DiveRunner runner(temp);
        std::string file = temp.Write("t/a.txt", Document(c.tail, c.hit)).string();
        std::vector<std::string> args = {"-a", temp.str() + "/t"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        DiveResult r = runner.Run(args);
        std::string firstLine = c.hit.substr(0, c.hit.find_first_of("\r\n"));
        EXPECT_EQ(r.out, file + ":11:" + c.tail + firstLine + "\n") << c.name << "\n" << r.err;
    }
}

} // namespace
