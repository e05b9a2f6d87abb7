/*
 * Checks where a message ends up, in the search log, in a box or in both, and whether it beeps.
 * DiveMessage is tried during and outside a dive, with fNoErrDsp on and off, and without a result
 * sink; BoxMessage is expected to show its box and hand back the answer. The fixture installs its
 * own options and sink as the current ones, so the tests steer and observe the calls through them.
 */
#include "search/Messages.h"

#include "core/text/StringTable.h"
#include "forms/DiveBoxes.h"
#include "platform/ProfileFile.h"
#include "search/CFindLog.h"
#include "search/ResultSink.h"
#include "settings/Options.h"
#include "support/FakePorts.h"
#include "support/NullResults.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>

namespace {

const int kMsgListFull = 654;

class MessagesTest : public ::testing::Test {
protected:
    MessagesTest() : options(CProfileFile::Open(dir.str() + "/zolvane.INI")) {
        previousOptions = InstallOptions(&options);
        previousResults = InstallCurrentResults(&results);
    }
    ~MessagesTest() override {
        // Both globals are put back here, before the members they point at are destroyed.
        InstallCurrentResults(previousResults);
        InstallOptions(previousOptions);
    }

    // The form of one logged message: a space, the text, CR LF. The tests compare the whole log
    // with it, so a second line would fail them.
    std::string Line(int id) { return std::string(" ") + LoadStringText(id) + "\r\n"; }

    TempDir dir;
    FakePorts ports;
    COptions options;
    NullResults results;
    CDiveBoxes boxes;
    COptions* previousOptions;
    IResultSink* previousResults;
};

TEST_F(MessagesTest, DiveMessageDuringDiveWithoutErrorDisplayOnlyLogs) {
    options.fNoErrDsp = 1;
    ports.defaultAnswer = BoxAnswer::Cancel;
    DiveMessage(kMsgListFull, BoxType::IconInformation, true, &boxes);
    EXPECT_TRUE(ports.boxes.empty());
    EXPECT_EQ(ports.beeps, 0);
    EXPECT_EQ(std::string(results.log.strLog), Line(kMsgListFull));
}

TEST_F(MessagesTest, DiveMessageDuringDiveWithErrorDisplayLogsAndShows) {
    options.fNoErrDsp = 0;
    ports.defaultAnswer = BoxAnswer::Cancel;
    DiveMessage(kMsgListFull, BoxType::IconInformation, true, &boxes);
    ASSERT_EQ(ports.boxes.size(), 1u);
    EXPECT_EQ(ports.boxes[0].text, LoadStringText(kMsgListFull));
    EXPECT_EQ(ports.boxes[0].type, BoxType::IconInformation);
    EXPECT_EQ(ports.beeps, 1);
    EXPECT_EQ(std::string(results.log.strLog), Line(kMsgListFull));
}

TEST_F(MessagesTest, DiveMessageOutsideDiveShowsAndLogsNothing) {
    // The option is on, yet the box is expected: it keeps messages off the screen only during a
    // dive.
    options.fNoErrDsp = 1;
    DiveMessage(kMsgListFull, BoxType::IconInformation, false, nullptr);
    EXPECT_EQ(ports.boxes.size(), 1u);
    EXPECT_EQ(ports.beeps, 0);
    EXPECT_TRUE(results.log.strLog.IsEmpty());
}

TEST_F(MessagesTest, BoxMessageNeitherBeepsNorLogs) {
    ports.answers = {BoxAnswer::Retry};
    EXPECT_EQ(BoxMessage(626, BoxType::AbortRetryIgnore), BoxAnswer::Retry);
    EXPECT_EQ(ports.beeps, 0);
    EXPECT_TRUE(results.log.strLog.IsEmpty());
}

TEST_F(MessagesTest, LogLineWithoutResultListIsShownInstead) {
    // The sink replaced here is the fixture's own; previousResults still holds the earlier one for
    // the destructor.
    InstallCurrentResults(nullptr);
    options.fNoErrDsp = 1;
    DiveMessage(kMsgListFull, BoxType::IconInformation, false, &boxes);
    EXPECT_EQ(ports.boxes.size(), 1u);
}

} // namespace
