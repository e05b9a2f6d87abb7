/*
 * Runs a dive with --save and then reads the tag file back with --show, which gets neither a
 * keyword nor a folder and so must rebuild its report from the file. The saving dive has to come
 * first, and the fixture gives both runs the same path. Good files are judged against a dive's own
 * output, and damaged, missing or empty ones by exit status and message. The last test makes the
 * save itself fail.
 */
#include "DiveRunner.h"
#include "platform/StringIds.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class TagFileCliTest : public CliTest {
protected:
    // "apple" hits three lines in two files, one of them Shift-JIS in a subfolder, and "cherry"
    // hits one. The tag file lies outside the searched tree.
    TagFileCliTest() {
        File("a.txt", "apple\r\nbanana apple\r\n");
        File("sub/b.txt", Sjis("りんご apple\r\n"));
        File("sub/c.txt", "cherry\r\n");
        tax = temp.str() + "/r.tax";
    }
    std::string tax;
};

TEST_F(TagFileCliTest, ShowPrintsTheRowsTheDivePrinted) {
    const std::vector<std::vector<std::string>> outputs = {
        {"--format", "rows"},
        {"--format", "rows", "--view", "list"},
        {"--format", "rows", "--view", "path"},
        {"--format", "rows", "--view", "file"},
        {"--format", "rows", "--sort", "name", "--fold", "files"},
        {},
    };
    // One save without view, sort or fold options serves every case below, so --show has to apply
    // those to the stored hits itself.
    DiveResult dived = Dive({"--format", "rows", "--save", tax, "apple"});
    ASSERT_EQ(dived.status, 0) << dived.err;
    ASSERT_TRUE(fs::exists(tax));
    for (const auto& output : outputs) {
        std::vector<std::string> args = output;
        args.push_back("apple");
        DiveResult fresh = Dive(args);
        std::vector<std::string> show = output;
        show.insert(show.end(), {"--show", tax});
        DiveResult shown = runner.Run(show);
        EXPECT_EQ(shown.status, 0) << shown.err;
        EXPECT_EQ(shown.out, fresh.out) << testing::PrintToString(output);
        // Two empty outputs would also compare equal.
        EXPECT_FALSE(shown.out.empty());
    }
}

TEST_F(TagFileCliTest, ShowKeepsTheLogOfTheDive) {
    // "cherry" is the keyword here, not a value of --log: the log goes to stderr.
    DiveResult dived = Dive({"--save", tax, "--log", "cherry"});
    DiveResult shown = runner.Run({"--show", tax, "--log"});
    EXPECT_EQ(shown.out, dived.out);
    EXPECT_EQ(shown.err, dived.err);
    EXPECT_NE(shown.err.find("FindSpec-> KeyWord: cherry"), std::string::npos) << shown.err;
}

TEST_F(TagFileCliTest, BadTagFilesAnswerTwoWithTheirMessage) {
    Dive({"--save", tax, "apple"});
    std::string bytes = ReadBytes(tax);
    std::string newer = bytes;
    // Only the first byte differs from a good file, so the refusal rests on it alone.
    newer[0] = static_cast<char>(171);
    std::ofstream(temp.str() + "/newer.tax", std::ios::binary) << newer;
    std::ofstream(temp.str() + "/short.tax", std::ios::binary) << bytes.substr(0, bytes.size() / 2);

    runner.locale = "ja_JP.UTF-8";
    DiveResult r = runner.Run({"--show", temp.str() + "/newer.tax"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(Message(660)), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
    r = runner.Run({"--show", temp.str() + "/short.tax"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "zolvane-dive: " + Message(IDS_TAG_DAMAGED) + temp.str() + "/short.tax\n");
    // The locale stays set on the runner for later runs, so it is switched here to get the same
    // damage reported in English.
    runner.locale = "C.UTF-8";
    r = runner.Run({"--show", temp.str() + "/short.tax"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "zolvane-dive: The tag file is damaged or incomplete: " + temp.str() +
                         "/short.tax\n");
    r = runner.Run({"--show", temp.str() + "/missing.tax"});
    EXPECT_EQ(r.status, 2);
}

TEST_F(TagFileCliTest, AnEmptyResultSetShowsNothingAndAnswersOne) {
    Dive({"--save", tax, "nowhere-to-be-found"});
    // Status 1 rather than 2 shows that a dive without hits still saved a readable tag file.
    DiveResult r = runner.Run({"--show", tax});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
}

// A file-size limit (ulimit -f) is a write error like any other: the save fails with its
// message, the tag file that stood there stays, and nothing is left beside it. The many hit
// lines fill the tag file; -c keeps the output (a file under the same limit) to one line.
TEST_F(TagFileCliTest, AFileSizeLimitFailsTheSaveAndKeepsTheOldFile) {
    // The lines take 10*9 + 90*10 + 100*11 = 2090 bytes, above the limit of 1500. The test writes
    // them itself, so the limit on the runner does not touch them.
    std::string lines;
    for (int i = 0; i < 200; ++i)
        lines += "cherry " + std::to_string(i) + "\n";
    File("many.txt", lines);
    std::ofstream(tax) << "OLD";
    runner.fileSizeLimit = 1500;
    DiveResult r = Dive({"-c", "--save", tax, "cherry"});
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_NE(r.err.find("File too large"), std::string::npos) << r.err;
    EXPECT_EQ(ReadBytes(tax), "OLD");
    std::vector<std::string> files;
    for (const auto& item : fs::directory_iterator(temp.path()))
        if (!item.is_directory())
            files.push_back(item.path().filename().string());
    // Directory order is unspecified. A leftover partial save would appear as an extra name.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"dive.err", "dive.out", "r.tax"}));
}

} // namespace
