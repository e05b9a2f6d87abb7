// Which files the globs, ignore files and depth limit leave to a dive, beside what GNU grep
// and rg take from the same tree with the same options.
#include "DiveRunner.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// The lines a shell command writes, sorted.
std::vector<std::string> CommandLines(const std::string& command) {
    // Reading by the count fread answers, and not line by line, keeps NUL bytes and an unfinished
    // last line as they came.
    std::string out;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr) << command;
    if (!pipe)
        return {};
    std::array<char, 4096> buffer;
    for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        out.append(buffer.data(), got);
    // Only a failed pclose counts as an error, not the command's own exit status, because grep and
    // rg exit with 1 when no line matches.
    EXPECT_NE(::pclose(pipe), -1) << command;
    return SortedLines(out);
}

// Each searched file holds the same single line, so two outputs can differ only in which files
// were chosen, not in what was found in them.
class PathOptionsTest : public CliTest {
protected:
    PathOptionsTest() {
        for (const char* name :
             {"a.txt", "b.py", "py", "Makefile", "src/c.txt", "src/deep/d.txt", "src/e.cpp",
              "src/gen.o", "node_modules/x/m.js", ".git/config", "build/out.txt", "doc/keep.o"})
            File(name, "hit\n");
        // The later !doc/keep.o takes that file back from *.o, so doc/keep.o is searched while
        // src/gen.o is not. The .git folder made by .git/config above matters too: rg applies a
        // .gitignore only inside a repository.
        File(".gitignore", "node_modules/\n*.o\nbuild/\n!doc/keep.o\n");
        File("src/.ignore", "deep/\n");
    }
    // The single quotes keep the shell from expanding a glob such as *.txt itself. An argument
    // containing a single quote would break the command.
    std::string Quoted(const std::vector<std::string>& args) const {
        std::string text;
        for (const std::string& arg : args)
            text += " '" + arg + "'";
        return text;
    }
};

TEST_F(PathOptionsTest, GlobsAndFolderGlobsTakeWhatGrepTakes) {
    // The pair --include=*.txt and --exclude=c* stands in both orders because src/c.txt matches
    // both patterns and GNU grep lets the later one decide: it is left out in the first order and
    // taken in the second.
    const std::vector<std::vector<std::string>> cases = {
        {"--include=*.txt"},
        {"--include=[ab].*"},
        {"--include=?.txt"},
        {"--exclude=*.txt"},
        {"--include=*.txt", "--exclude=c*"},
        {"--exclude=c*", "--include=*.txt"},
        {"--exclude-dir=node_modules", "--exclude-dir=.git"},
        {"--exclude-dir=s*", "--include=*.txt"},
    };
    for (const std::vector<std::string>& options : cases) {
        std::vector<std::string> args = options;
        args.push_back("hit");
        DiveResult r = Dive(args);
        // grep gets the same absolute tree path that Dive passes with -a, so the lines can be
        // compared whole; sorting removes the difference in walking order.
        EXPECT_EQ(SortedLines(r.out),
                  CommandLines("grep -rn" + Quoted(options) + " hit '" + Tree() + "'"))
            << Quoted(options) << "\n"
            << r.err;
    }
}

TEST_F(PathOptionsTest, IgnoreFilesAndDepthTakeWhatRgTakes) {
    // Ignore files of the user or of folders above the tree would change what rg takes from
    // machine to machine, so both kinds are switched off.
    const std::string rg = "rg -n --no-heading --no-ignore-global --no-ignore-parent";
    struct Case {
        std::vector<std::string> ours;
        std::string rgOptions;
    };
    // With --hidden rg would also search .git/config, hence the '!.git' glob beside --gitignore.
    // Depth 1 leaves the files directly in the tree, such as a.txt; depth 2 adds src/c.txt but not
    // src/deep/d.txt; depth 0 leaves nothing of a folder.
    const Case cases[] = {
        {{"--gitignore"}, "--hidden -g '!.git'"},
        {{"--gitignore", "--include=*.txt"}, "--hidden -g '!.git' -g '*.txt'"},
        // GNU grep takes braces literally; rg and the shells expand them.
        {{"--include=*.{py,cpp}"}, "--hidden --no-ignore -g '*.{py,cpp}'"},
        {{"--max-depth", "1"}, "--hidden --no-ignore --max-depth 1"},
        {{"--max-depth", "2"}, "--hidden --no-ignore --max-depth 2"},
        {{"--max-depth", "0"}, "--hidden --no-ignore --max-depth 0"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.ours;
        args.push_back("hit");
        DiveResult r = Dive(args);
        EXPECT_EQ(SortedLines(r.out),
                  CommandLines(rg + " " + c.rgOptions + " hit '" + Tree() + "'"))
            << Quoted(c.ours) << "\n"
            << r.err;
    }
}

TEST_F(PathOptionsTest, ATypeWordIsAnExtension) {
    // The tree also holds a file named just "py"; it has no extension, so b.py alone may be
    // printed.
    DiveResult r = Dive({"-t", "py", "hit"});
    EXPECT_EQ(r.out, Tree() + "/b.py:1:hit\n");
}

TEST_F(PathOptionsTest, AFileNamedIsSearchedAloneAndAnArchiveOnlyWhenItIsOne) {
    Archive("zip.py", Tree() + "/b.zip", {"a.txt=" + Scratch("m.txt", "hit in member\n")});
    DiveResult file = runner.Run({"hit", Tree() + "/a.txt"});
    EXPECT_EQ(file.out, Tree() + "/a.txt:1:hit\n") << file.err;
    DiveResult archive = runner.Run({"member", Tree() + "/b.zip"});
    EXPECT_EQ(archive.out, Tree() + "/b.zip;a.txt:1:hit in member\n") << archive.err;
}

TEST_F(PathOptionsTest, StandardInputAndPipesAreSearchedAsFiles) {
    // Each Run gets a new pipe filled with these bytes, so all three dives below read the same
    // input from its start.
    runner.input = "one\nhit two\n";
    DiveResult dash = runner.Run({"hit", "-"});
    EXPECT_EQ(dash.out, "(standard input):2:hit two\n") << dash.err;
    DiveResult named = runner.Run({"hit", "/dev/stdin"});
    EXPECT_EQ(named.out, "/dev/stdin:2:hit two\n") << named.err;
    DiveResult both = runner.Run({"hit", "-", Tree() + "/a.txt"});
    EXPECT_EQ(both.out, "(standard input):2:hit two\n" + Tree() + "/a.txt:1:hit\n") << both.err;
    EXPECT_TRUE(std::filesystem::is_empty(runner.tempFolder)); // the copies go with the dive
}

} // namespace
