// The output options grep and rg users reach for, beside what GNU grep and rg print for the
// same tree, and rg's JSON read back by a JSON parser.
#include "DiveRunner.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Runs a shell command and returns what it writes to standard output. A command's own failing
// status is not reported, which lets grep answer 1 for no hits; only a pipe that cannot be opened
// or closed fails the test.
std::string CommandOutput(const std::string& command) {
    std::string out;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr) << command;
    if (!pipe)
        return out;
    std::array<char, 4096> buffer;
    // Appending by count keeps NUL bytes, and a read of 0 bytes ends the loop.
    for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        out.append(buffer.data(), got);
    EXPECT_NE(::pclose(pipe), -1) << command;
    return out;
}

class OutputOptionsTest : public CliTest {
protected:
    OutputOptionsTest() {
        // The third line holds two hits, which separates options that work by hit from those that
        // work by line. The empty `e.txt` below covers files that have no lines at all.
        File("a.txt", "one apple\ntwo\nthree apple pear apple\nfour\n");
        File("b.txt", "nothing\nhere\n");
        File("s/c.txt", "apple\n");
        File("e.txt", "");
        keywords = Scratch("keywords", "pear\nnot hing\nere\n");
        runner.cwd = Tree();
    }
    std::string keywords;
};

// Puts each argument in single quotes after a space, ready to append to a shell command. The
// arguments must not contain a single quote themselves; an empty list gives an empty string.
std::string Quoted(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& arg : args)
        text += " '" + arg + "'";
    return text;
}

TEST_F(OutputOptionsTest, EachOptionPrintsWhatGrepOrRgPrints) {
    struct Case {
        std::vector<std::string> ours;
        std::string reference; // run in the tree on "."
    };
    // By default rg skips ignored and hidden files and leaves out line numbers when writing to a
    // pipe; these flags bring its output to the same form as the dive's.
    const std::string rg = "rg --no-heading --no-ignore --hidden -n ";
    const Case cases[] = {
        {{"-v", "apple"}, "grep -rn -v apple ."},
        {{"-v", "-j1", "apple"}, "grep -rn -v apple ."},
        {{"-o", "apple"}, "grep -rn -o apple ."},
        {{"-L", "apple"}, "grep -rL apple ."},
        {{"-b", "apple"}, "grep -rnb apple ."},
        {{"-o", "-b", "apple"}, "grep -rnob apple ."},
        {{"-c", "-v", "apple"}, "grep -rc -v apple ."},
        {{"-l", "-v", "apple"}, "grep -rl -v apple ."},
        {{"--max-count", "1", "apple"}, "grep -rn -m 1 apple ."},
        {{"-v", "--max-count", "1", "apple"}, "grep -rn -v -m 1 apple ."},
        {{"-f", "KEYWORDS"}, "grep -rnF -f KEYWORDS ."},
        {{"--column", "apple"}, rg + "--column apple ."},
        {{"--vimgrep", "apple"}, rg + "--vimgrep apple ."},
        {{"-o", "--column", "apple"}, rg + "-o --column apple ."},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.ours;
        for (std::string& arg : args)
            arg = arg == "KEYWORDS" ? keywords : arg;
        args.push_back(".");
        std::string reference = c.reference;
        // The path is known only at run time, so it replaces the 8 letters of the placeholder,
        // quoted for the shell.
        if (std::size_t at = reference.find("KEYWORDS"); at != std::string::npos)
            reference.replace(at, 8, "'" + keywords + "'");
        DiveResult r = runner.Run(args);
        EXPECT_EQ(SortedLines(r.out),
                  SortedLines(CommandOutput("cd '" + Tree() + "' && " + reference)))
            << Quoted(args) << "\n"
            << r.err;
        // Both 0 and 1 are normal answers here; 2 and above mean an error.
        EXPECT_LT(r.status, 2) << Quoted(args) << "\n" << r.err;
    }
}

TEST_F(OutputOptionsTest, ExitStatusesOfInvertedSearchesFollowWhatIsPrinted) {
    EXPECT_EQ(runner.Run({"-v", "apple", "s/c.txt"}).status, 1); // every line holds a hit
    EXPECT_EQ(runner.Run({"-v", "apple", "b.txt"}).status, 0);
    // `-L` answers by what it lists: `a.txt` holds a hit and is not listed, hence 1, while `b.txt`
    // is listed, hence 0.
    EXPECT_EQ(runner.Run({"-L", "apple", "a.txt"}).status, 1);
    EXPECT_EQ(runner.Run({"-L", "apple", "b.txt"}).status, 0);
}

TEST_F(OutputOptionsTest, PathsEndedByNulGoStraightToXargs) {
    DiveResult r = runner.Run({"-l0", "apple", "."});
    // "./a.txt" and "./s/c.txt" are 7 and 9 bytes, and with a NUL each that makes 18, leaving no
    // room for a newline.
    EXPECT_EQ(r.out.size(), 18u) << r.out; // two paths, each ended by a NUL
    std::string listed = CommandOutput("cd '" + Tree() + "' && '" + ZOLVANE_DIVE_EXE +
                                       "' -l0 apple . | xargs -0 wc -l");
    EXPECT_EQ(SortedLines(listed), SortedLines(" 4 ./a.txt\n 1 ./s/c.txt\n 5 total\n")) << listed;
}

// Both outputs are read with Python's json module and compared message by message, each
// file's messages together, without the timings rg and the dive measure.
TEST_F(OutputOptionsTest, JsonIsWhatRgWritesAndReadsBackAsJson) {
    // Messages are gathered up to each "end" and the groups sorted, so the order of files does not
    // count, but mixing the messages of two files would show. Sorted keys make the order of fields
    // irrelevant, and the summary is cut down to its two counts.
    const char* normalise =
        "import json,sys\n"
        "blocks, block, summary = [], [], None\n"
        "for line in open(sys.argv[1]):\n"
        "    m = json.loads(line)\n"
        "    d = m['data']\n"
        "    if m['type'] == 'summary':\n"
        "        summary = (d['stats']['matched_lines'], d['stats']['matches'])\n"
        "        continue\n"
        "    for k in ('stats', 'binary_offset'):\n"
        "        d.pop(k, None)\n"
        "    block.append(json.dumps(m, sort_keys=True))\n"
        "    if m['type'] == 'end':\n"
        "        blocks.append(block)\n"
        "        block = []\n"
        "for b in sorted(blocks):\n"
        "    print('\\n'.join(b))\n"
        "print('summary', summary)\n";
    std::string script = Scratch("normalise.py", normalise);
    for (const std::vector<std::string>& options :
         std::vector<std::vector<std::string>>{{}, {"-C", "1"}}) {
        std::vector<std::string> args = {"--json"};
        args.insert(args.end(), options.begin(), options.end());
        args.insert(args.end(), {"apple", "."});
        DiveResult r = runner.Run(args);
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before Python opens it.
        std::ofstream(temp.str() + "/ours.json") << r.out;
        std::string rgJson = "cd '" + Tree() + "' && rg --json --no-ignore" + Quoted(options) +
                             " apple . > '" + temp.str() + "/rg.json'";
        CommandOutput(rgJson);
        std::string ours = CommandOutput("python3 '" + script + "' '" + temp.str() + "/ours.json'");
        std::string theirs = CommandOutput("python3 '" + script + "' '" + temp.str() + "/rg.json'");
        EXPECT_EQ(ours, theirs) << Quoted(options) << "\n" << r.out;
        // Two failed scripts would both give empty text and compare equal; this fixed answer rules
        // that out. It stands for 3 lines with hits, two in `a.txt` and one in `s/c.txt`, holding
        // 4 hits.
        EXPECT_NE(ours.find("summary (3, 4)"), std::string::npos) << ours;
    }
}

TEST_F(OutputOptionsTest, AFileCutByTheLineLimitIsNoBarePathAndTheLogSaysSo) {
    DiveResult r = runner.Run({"--max-lines", "1", "-j1", "--log", "apple", "a.txt", "s/c.txt"});
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_EQ(r.out, "a.txt:1:one apple\n");
    EXPECT_NE(r.err.find(" " + Message(654) + "\n"), std::string::npos) << r.err;
    // The text belongs to the log only and must not also appear as an error message of the
    // program.
    EXPECT_EQ(r.err.find("zolvane-dive: " + Message(654)), std::string::npos) << r.err;
}

} // namespace
