#include "search/CDive.h"

#include "platform/ProfileFile.h"
#include "search/CFindLog.h"
#include "search/FindSpec.h"
#include "search/ResultSink.h"
#include "support/FakePorts.h"
#include "support/NullResults.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Records what reaches the current result list.
class RecordingResults : public NullResults {
public:
    bool AddFileHit(CDive& dive, int nMode) override {
        calls.push_back("file " + std::to_string(nMode) + " " + dive.File().path.c_str());
        return accept;
    }
    bool AddLineHit(CDive&, int64_t nPos, const unsigned char* pHit, int nMode) override {
        calls.push_back("line " + std::to_string(nPos) + " " + std::to_string(nMode) + " " +
                        std::string(reinterpret_cast<const char*>(pHit), 1));
        return accept;
    }
    void ReleaseHeldLine(int64_t nPos) override {
        calls.push_back("release " + std::to_string(nPos));
    }
    bool CommitPending(CDive&, int bAccept) override {
        calls.push_back("commit " + std::to_string(bAccept));
        return accept;
    }

    std::vector<std::string> calls;
    bool accept = true;
};

class CDiveTest : public ::testing::Test {
protected:
    CDiveTest() : previous(CurrentResults()) { dive.PointAt(results); }
    ~CDiveTest() override { InstallCurrentResults(previous); }

    FakePorts ports;
    RecordingResults results;
    IResultSink* previous;
    FindSpec findSpec{CProfileFile::Open("")};
    CDive dive{findSpec};
    IScanTarget& target = dive;
};

TEST_F(CDiveTest, HitsGoToTheListTheDivePointsAt) {
    dive.File().SetPath("/docs/a.txt");
    const unsigned char hit[] = "x";
    EXPECT_TRUE(target.CommitPending(0));
    EXPECT_TRUE(target.AddFileHit(amHold));
    EXPECT_TRUE(target.AddLineHit(42, hit, amShow));
    target.ReleaseHeldLine(42);
    results.accept = false;
    EXPECT_FALSE(target.CommitPending(1));
    EXPECT_EQ(results.calls, (std::vector<std::string>{"commit 0", "file 2 /docs/a.txt",
                                                       "line 42 1 x", "release 42", "commit 1"}));
}

TEST_F(CDiveTest, WithoutAResultListEntriesAreRefused) {
    CDive unpointed(findSpec);
    IScanTarget& alone = unpointed;
    const unsigned char hit[] = "x";
    EXPECT_FALSE(alone.AddFileHit(amShow));
    EXPECT_FALSE(alone.AddLineHit(0, hit, amShow));
    EXPECT_TRUE(alone.CommitPending(1)); // nothing can be held back
    alone.ReleaseHeldLine(0);
    EXPECT_TRUE(results.calls.empty());
}

TEST_F(CDiveTest, ReadsTheOpenDocumentUntilItIsClosed) {
    TempDir dir;
    dir.Write("a.txt", "one\ntwo\n");
    dive.reader.AllocateBuffer(1024);
    dive.reader.SetLineOptions(true, true, 128);
    dive.File().SetPath((dir.str() + "/a.txt").c_str());
    ASSERT_TRUE(dive.reader.Open(CFile::modeRead | CFile::shareDenyNone));
    EXPECT_EQ(target.ReadBlock(), 8);
    EXPECT_EQ(target.Block().count, 8);
    EXPECT_EQ(dive.LineAt(5).line, 2);
    dive.CloseFile();
    EXPECT_FALSE(dive.File().IsOpen());
    EXPECT_EQ(target.ReadBlock(), 0);
}

// Outside a run there is nothing to go on with, and no message is taken from the queue.
TEST_F(CDiveTest, OutsideARunTheCancelCheckStops) {
    ports.events = {PumpEvent::Escape};
    EXPECT_TRUE(target.CheckCancel());
    EXPECT_EQ(ports.events.size(), 1u);
}

} // namespace
