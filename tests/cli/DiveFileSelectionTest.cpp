// Which files a dive visits by their names: patterns follow the usual wildcard rule, and a
// name beginning with a period is a hidden one.
#include "DiveRunner.h"

#include <gtest/gtest.h>

namespace {

class FileSelectionTest : public CliTest {
protected:
    FileSelectionTest() {
        for (const char* name : {"report.2024.txt", "plain.txt", "archive.tar.gz", "README",
                                 ".bashrc", ".conf/set.txt"})
            File(name, "hit\n");
    }
    // The names the dive printed, relative to the tree.
    std::vector<std::string> Names(const DiveResult& r) {
        std::vector<std::string> names;
        for (const std::string& line : SortedLines(r.out))
            names.push_back(line.substr(Tree().size() + 1, line.find(":1:") - Tree().size() - 1));
        return names;
    }
};

TEST_F(FileSelectionTest, PatternsSelectNamesWithAnyNumberOfPeriodsAndDotNamesAreHidden) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {{}, {".conf/set.txt", "README", "archive.tar.gz", "plain.txt", "report.2024.txt"}},
        {{"-t", "*"},
         {".conf/set.txt", "README", "archive.tar.gz", "plain.txt", "report.2024.txt"}},
        {{"-t", "*.txt"}, {".conf/set.txt", "plain.txt", "report.2024.txt"}},
        {{"-t", "*.gz"}, {"archive.tar.gz"}},
        {{"-t", ".*"}, {".bashrc"}},
        {{"--classes", "doc,other,hidden"},
         {".bashrc", ".conf/set.txt", "README", "archive.tar.gz", "plain.txt", "report.2024.txt"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.push_back("hit");
        DiveResult r = Dive(args);
        EXPECT_EQ(Names(r), c.names) << (c.args.empty() ? "" : c.args.back()) << "\n" << r.err;
    }
}

} // namespace
