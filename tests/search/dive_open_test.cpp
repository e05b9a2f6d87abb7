// Documents that cannot be opened: the user decides in a box, or with fNoErrDsp the log
// alone records them.
#include "DiveFixture.h"

#include <algorithm>
#include <filesystem>

namespace {

class DiveOpenTest : public DiveTest {
protected:
    // bad.txt disappears between the walk finding it and the dive opening it; only a dive
    // without workers reading ahead opens it that late.
    DiveOpenTest() {
        Options().iThreads = 1;
        Write("a.txt", "hit");
        Write("bad.txt", "hit");
        Write("z.txt", "hit");
        bad = AreaPath() + "bad.txt";
        // The status text names a document before it is opened, which gives the moment to remove
        // it: the walk has already listed it by then.
        ports.onStatus = [this](const std::string& text) {
            if (text == bad)
                std::filesystem::remove(bad);
        };
    }

    std::string OpenErrorLine() const {
        return " " + bad + " " + LoadStringText(IDS_FILE_OPEN_ERROR_LOG);
    }
    int OpenErrorLines() const {
        std::vector<std::string> log = LogLines();
        return static_cast<int>(std::count(log.begin(), log.end(), OpenErrorLine()));
    }

    std::string bad;
};

TEST_F(DiveOpenTest, IgnoreSkipsTheDocument) {
    Options().fNoErrDsp = 0;
    ports.answers = {BoxAnswer::Ignore};
    EXPECT_TRUE(Dive("hit", "*.txt"));
    ASSERT_EQ(ports.boxes.size(), 1u);
    EXPECT_EQ(ports.boxes[0].text, LoadStringText(IDS_FILE_OPEN_ERROR) + bad);
    EXPECT_EQ(ports.boxes[0].type, BoxType::AbortRetryIgnore | BoxType::IconExclamation);
    EXPECT_EQ(OpenErrorLines(), 1);
    // A document that cannot be opened still counts as scanned: 3 scanned, but only a.txt and
    // z.txt have hits.
    EXPECT_EQ(list.nFiles, 2);
    EXPECT_EQ(list.nScanned, 3);
    EXPECT_EQ(LogLines().back(), EndLine(IDS_DIVE_DONE, 1, 2, 2));
}

TEST_F(DiveOpenTest, AbortStopsTheDive) {
    Options().fNoErrDsp = 0;
    ports.answers = {BoxAnswer::Abort};
    EXPECT_FALSE(Dive("hit", "*.txt"));
    EXPECT_EQ(OpenErrorLines(), 1);
    // Each document before bad.txt has a hit and bad.txt itself is scanned without one, so the
    // difference is exactly 1 wherever it comes in the order.
    EXPECT_EQ(list.nFiles, list.nScanned - 1); // nothing after bad.txt
    EXPECT_EQ(LogLines().back(), EndLine(IDS_DIVE_STOPPED, list.nPaths, list.nFiles, list.nLines));
    EXPECT_TRUE(stop.Requested());
}

TEST_F(DiveOpenTest, RetryOpensTheDocumentOnceItIsBack) {
    Options().fNoErrDsp = 0;
    ports.answers = {BoxAnswer::Retry, BoxAnswer::Retry};
    int shown = 0;
    // The first retry fails because the file is still missing, which brings up the second box. The
    // file is written while that box is shown, so the second retry succeeds.
    ports.onBox = [&] {
        if (++shown == 2)
            Write("bad.txt", "hit");
    };
    EXPECT_TRUE(Dive("hit", "*.txt"));
    EXPECT_EQ(ports.boxes.size(), 2u);
    // A failure that a retry overcomes leaves no trace in the log.
    EXPECT_EQ(OpenErrorLines(), 0);
    EXPECT_EQ(list.nFiles, 3);
}

TEST_F(DiveOpenTest, WithoutErrorDisplayOnlyTheLogTellsIt) {
    Options().fNoErrDsp = 1;
    EXPECT_TRUE(Dive("hit", "*.txt"));
    EXPECT_TRUE(ports.boxes.empty());
    std::vector<std::string> log = LogLines();
    // The three lines are the search conditions, the open error and the end line.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1], OpenErrorLine());
    EXPECT_EQ(list.nFiles, 2);
}

} // namespace
