// A worker of the parallel dive looks at the dive's own stop request between blocks, not only
// at its pool's: a stopped dive's workers give up the document they read at once, whatever
// the dive's thread is doing meanwhile.
#include "DiveFixture.h"
#include "search/DiveWorker.h"

namespace {

class DiveWorkerStopTest : public DiveTest {
protected:
    // The worker's value of a document of many blocks with a hit on every line.
    CSearchedAhead::Outcome Search(bool diveStopped) {
        std::string text;
        for (int line = 0; line < 400; ++line)
            text += "hit " + std::string(60, 'x') + "\n";
        Write("long.txt", text);
        findSpec.strKeyword = "hit";
        findSpec.strFileType = "*.txt";
        findSpec.strArea = AreaPath().c_str();
        EXPECT_EQ(findSpec.PrepareSpec(), 1);

        CStopToken diveStop;
        CStopToken poolStop(&diveStop);
        DiveReading reading;
        reading.bufSize = 1024;
        reading.maxLineText = 128;
        CDiveWorker worker(poolStop, reading);
        EXPECT_TRUE(worker.Prepare(findSpec));
        if (diveStopped)
            diveStop.Request();
        ahead.Start(0, (AreaPath() + "long.txt").c_str(), false);
        return worker.Search(ahead);
    }

    std::size_t Hits() const { return ahead.hits.hits.size(); }

    CSearchedAhead ahead;
};

TEST_F(DiveWorkerStopTest, AWorkerGoesOnWhileTheDiveRuns) {
    EXPECT_EQ(Search(false), CSearchedAhead::Outcome::handOver);
    EXPECT_EQ(Hits(), 400u);
}

TEST_F(DiveWorkerStopTest, AWorkerGivesUpAtTheFirstBlockOnceTheDiveIsStopped) {
    EXPECT_EQ(Search(true), CSearchedAhead::Outcome::searchHere);
    // At most the hits of the first block of 1023 bytes: 15 lines of 65 bytes.
    EXPECT_LE(Hits(), 16u);
}

} // namespace
