// zolvane-dive with one thread and with eight over random trees with nested archives: the
// same output, messages, exit status and tag-file bytes for every kind of report.
#include "DiveRunner.h"
#include "support/RandomDocument.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;

class ParallelCliTest : public CliTest {
protected:
    void MakeTree(unsigned seed) {
        std::mt19937 random(seed);
        for (const char* folder : {"", "a/", "a/b/", "c/"})
            for (int i = 0, n = 2 + static_cast<int>(random() % 6); i < n; ++i)
                File(std::string(folder) + "d" + std::to_string(i) + ".txt",
                     RandomDocument(random));
        std::string inner = temp.str() + "/inner.lzh";
        Archive("lzh.py", inner, {"deep.txt=" + Scratch("m1", RandomDocument(random))});
        Archive(
            "zip.py", Tree() + "/a/outer.zip",
            {"m.txt=" + Scratch("m2", RandomDocument(random)) + "@deflate", "inner.lzh=" + inner});
    }
    // The dive's stdout, stderr and exit status, and the tag file it saves.
    std::string Run(const std::vector<std::string>& options, const std::string& threads) {
        std::string tag = temp.str() + "/j" + threads + ".tax";
        std::vector<std::string> args = {"-j", threads, "--read-kb", "1", "--save", tag};
        args.insert(args.end(), options.begin(), options.end());
        DiveResult r = Dive(args);
        return std::to_string(r.status) + "\n" + r.out + "\n--\n" + r.err + "\n--\n" +
               WithoutRunFolder(ReadBytes(tag));
    }
    // The copies' paths name the folder of the run, which has a new name in every run.
    std::string WithoutRunFolder(std::string bytes) const {
        const std::string runFolder = runner.tempFolder + "/zolvane-";
        for (std::size_t at = bytes.find(runFolder); at != std::string::npos;
             at = bytes.find(runFolder, at + 1))
            bytes.replace(at + runFolder.size(), 6, "XXXXXX");
        return bytes;
    }
};

TEST_F(ParallelCliTest, EightThreadsGiveWhatOneGives) {
    const std::vector<std::vector<std::string>> optionSets = {
        {"hit"},
        {"-i", "-C", "1", "hit"},
        {"-c", "--log", Sjis("検索")},
        {"-l", "-w", "HIT"},
        {"-e", "hit && " + Sjis("検索")},
        {"--max-lines", "25", "-N", "hit"},
    };
    for (unsigned seed : {11u, 12u}) {
        // Files left from the last seed would mix in: if it made d0 to d6 and this one only d0 to
        // d2, then d3 to d6 would stay.
        fs::remove_all(Tree());
        MakeTree(seed);
        for (const std::vector<std::string>& options : optionSets) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ": " + options.front());
            std::string alone = Run(options, "1");
            // Holds for the plain {"hit"} set alone. It proves that the dive reached the innermost
            // member; otherwise two equally empty outputs would pass.
            if (options.size() == 1) {
                EXPECT_NE(alone.find("outer.zip;inner.lzh;deep.txt"), std::string::npos) << alone;
            }
            EXPECT_EQ(Run(options, "8"), alone);
        }
    }
}

} // namespace

namespace {

// Under an address space limit that leaves room for only a few thread stacks, the threads
// that could not start are done without: every file is searched, nothing fails.
TEST_F(CliTest, ThreadsThatCannotStartAreDoneWithout) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the address space limit does not fit a sanitizer's shadow memory";
#endif
    for (int i = 0; i < 40; ++i)
        File("f" + std::to_string(i) + ".txt", "hit\r\n");
    runner.limits = {{RLIMIT_STACK, 64L << 20}, {RLIMIT_AS, 400L << 20}};
    DiveResult r = Dive({"-j", "15", "hit"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Lines(r.out).size(), 40u) << r.err;
}

} // namespace
