// Fixed moments for the date tests, given as local calendar times, and a clock stopped at one.
#pragma once

#include "forms/Clock.h"

#include <cstdint>

// Seconds since 1970 of the local time year-month-day hour:minute:second.
int64_t LocalSeconds(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

class FixedClock : public IClock {
public:
    explicit FixedClock(int64_t now) : now_(now) {}
    int64_t Now() const override { return now_; }
    void Set(int64_t now) { now_ = now; }

private:
    int64_t now_;
};
