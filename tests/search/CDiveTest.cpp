/*
 * Checks two calls on a dive that no run has started: ReadBlock, over a document opened through
 * the dive's own search member, and CheckCancel, with fake ports and a result sink that stand in
 * for the program.
 */
#include "search/CDive.h"

#include "platform/ProfileFile.h"
#include "search/FindSpec.h"
#include "search/ResultSink.h"
#include "support/FakePorts.h"
#include "support/NullResults.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class CDiveTest : public ::testing::Test {
protected:
    // The current sink is saved before PointAt runs, so the destructor can put back the one that
    // was installed earlier.
    CDiveTest() : previous(CurrentResults()) { dive.PointAt(results); }
    ~CDiveTest() override { InstallCurrentResults(previous); }

    FakePorts ports;
    NullResults results;
    IResultSink* previous;
    FindSpec findSpec{CProfileFile::Open("")};
    CDive dive{findSpec};
};

TEST_F(CDiveTest, ReadsTheOpenDocumentUntilItIsClosed) {
    TempDir dir;
    dir.Write("a.txt", "one\ntwo\n");
    dive.search.reader.AllocateBuffer(1024);
    dive.search.reader.SetLineOptions(true, true, 128);
    dive.search.File().SetPath((dir.str() + "/a.txt").c_str());
    ASSERT_TRUE(dive.search.reader.Open(CFile::modeRead | CFile::shareDenyNone));
    EXPECT_EQ(dive.ReadBlock(), 8);
    EXPECT_EQ(dive.search.reader.Block().count, 8);
    EXPECT_EQ(dive.search.reader.LineAt(5).line, 2);
    dive.search.CloseFile();
    EXPECT_FALSE(dive.search.File().IsOpen());
    EXPECT_EQ(dive.ReadBlock(), 0);
}

// Outside a run there is nothing to go on with, and no message is taken from the queue.
TEST_F(CDiveTest, OutsideARunTheCancelCheckStops) {
    ports.events = {PumpEvent::Escape};
    EXPECT_TRUE(dive.CheckCancel());
    EXPECT_EQ(ports.events.size(), 1u);
}

} // namespace
