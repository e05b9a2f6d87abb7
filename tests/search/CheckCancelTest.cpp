/*
 * Checks the poll a running dive makes to learn whether it should stop. CheckCancel answers true
 * for stop and takes at most one event from the queue per call; Escape, or a dispatched message
 * that clears bDiving, ends the dive. The fixture sets bDiving beforehand, since without it the
 * answer is stop at once.
 */
#include "search/CheckCancel.h"

#include "platform/DiveFlag.h"
#include "support/FakePorts.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class CheckCancelTest : public ::testing::Test {
protected:
    void SetUp() override { bDiving = true; }
    void TearDown() override { bDiving = false; }
    FakePorts ports;
};

TEST_F(CheckCancelTest, NotDivingAnswersStopWithoutTouchingTheQueue) {
    bDiving = false;
    ports.events = {PumpEvent::Other};
    EXPECT_TRUE(CheckCancel());
    EXPECT_EQ(ports.pumpCalls, 0);
    // The event must still be there for whoever reads the queue next.
    EXPECT_EQ(ports.events.size(), 1u);
}

struct PumpCase {
    PumpEvent event;
    bool dispatchStops; // the dispatched message is the stop command
    bool answer;
    bool divingAfter;
};

class CheckCancelEvents : public CheckCancelTest, public ::testing::WithParamInterface<PumpCase> {};

TEST_P(CheckCancelEvents, OneMessageDecides) {
    const PumpCase& c = GetParam();
    ports.events = {c.event};
    if (c.dispatchStops)
        ports.onOther = [] { bDiving = false; };
    EXPECT_EQ(CheckCancel(), c.answer);
    EXPECT_EQ(bDiving, c.divingAfter);
    EXPECT_TRUE(ports.events.empty());
}

std::string PumpCaseName(const ::testing::TestParamInfo<PumpCase>& info) {
    // Indexed by the value of PumpEvent, so the order must follow that enumeration. The suffix
    // keeps the two cases of Other apart, as test names must be unique.
    static const char* const kEvents[] = {"None", "Escape", "Close", "Other"};
    std::string name = kEvents[static_cast<int>(info.param.event)];
    return info.param.dispatchStops ? name + "_StopCommand" : name;
}

INSTANTIATE_TEST_SUITE_P(Queue, CheckCancelEvents,
                         ::testing::Values(PumpCase{PumpEvent::None, false, false, true},
                                           PumpCase{PumpEvent::Escape, false, true, false},
                                           PumpCase{PumpEvent::Close, false, false, true},
                                           PumpCase{PumpEvent::Other, false, false, true},
                                           PumpCase{PumpEvent::Other, true, true, false}),
                         PumpCaseName);

TEST_F(CheckCancelTest, HandlesOneMessagePerCall) {
    ports.events = {PumpEvent::Close, PumpEvent::Other, PumpEvent::Escape};
    EXPECT_FALSE(CheckCancel());
    // One of three events is gone. Escape stands last, so it takes the third call to stop the
    // dive.
    EXPECT_EQ(ports.events.size(), 2u);
    EXPECT_FALSE(CheckCancel());
    EXPECT_TRUE(CheckCancel());
    EXPECT_EQ(ports.pumpCalls, 3);
}

} // namespace
