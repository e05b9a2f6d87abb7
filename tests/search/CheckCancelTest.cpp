/*
 * Pins down how CheckCancel combines a stop token with the message queue. A stop already requested
 * is answered before the queue is looked at; otherwise a call takes one message and answers
 * whether a stop is requested after it. The tests script the queue through the fake ports and then
 * look at the token and at what is left.
 */
#include "search/CheckCancel.h"

#include "platform/StopToken.h"
#include "support/FakePorts.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class CheckCancelTest : public ::testing::Test {
protected:
    FakePorts ports;
    CStopToken stop;
};

TEST_F(CheckCancelTest, AStoppedDiveAnswersStopWithoutTouchingTheQueue) {
    stop.Request();
    ports.events = {PumpEvent::Other};
    EXPECT_TRUE(CheckCancel(stop));
    EXPECT_EQ(ports.pumpCalls, 0);
    EXPECT_EQ(ports.events.size(), 1u);
}

struct PumpCase {
    PumpEvent event;
    bool dispatchStops; // the dispatched message is the stop command
    bool answer;
    bool stoppedAfter;
};

class CheckCancelEvents : public CheckCancelTest, public ::testing::WithParamInterface<PumpCase> {};

TEST_P(CheckCancelEvents, OneMessageDecides) {
    const PumpCase& c = GetParam();
    ports.events = {c.event};
    // The hook requests the stop during the dispatch, so the expected answer comes out only if the
    // token is looked at after the message is handled.
    if (c.dispatchStops)
        ports.onOther = [this] { stop.Request(); };
    EXPECT_EQ(CheckCancel(stop), c.answer);
    EXPECT_EQ(stop.Requested(), c.stoppedAfter);
    EXPECT_TRUE(ports.events.empty());
}

std::string PumpCaseName(const ::testing::TestParamInfo<PumpCase>& info) {
    // Indexed by the event's value, so the order must follow PumpEvent. The suffix keeps the two
    // Other rows apart, as test names in a suite must be unique.
    static const char* const kEvents[] = {"None", "Escape", "Close", "Other"};
    std::string name = kEvents[static_cast<int>(info.param.event)];
    return info.param.dispatchStops ? name + "_StopCommand" : name;
}

INSTANTIATE_TEST_SUITE_P(Queue, CheckCancelEvents,
                         ::testing::Values(PumpCase{PumpEvent::None, false, false, false},
                                           PumpCase{PumpEvent::Escape, false, true, true},
                                           PumpCase{PumpEvent::Close, false, false, false},
                                           PumpCase{PumpEvent::Other, false, false, false},
                                           PumpCase{PumpEvent::Other, true, true, true}),
                         PumpCaseName);

TEST_F(CheckCancelTest, HandlesOneMessagePerCall) {
    ports.events = {PumpEvent::Close, PumpEvent::Other, PumpEvent::Escape};
    // Close is taken without stopping, which leaves two; Other passes as well, and the third call
    // meets Escape.
    EXPECT_FALSE(CheckCancel(stop));
    EXPECT_EQ(ports.events.size(), 2u);
    EXPECT_FALSE(CheckCancel(stop));
    EXPECT_TRUE(CheckCancel(stop));
    EXPECT_EQ(ports.pumpCalls, 3);
}

} // namespace
