// The current time as the dialogs see it. Tests hand in a fixed clock, so that "today" and
// "this week" can be checked on chosen days.
#pragma once

#include <cstdint>

class IClock {
public:
    virtual ~IClock() = default;
    // Seconds since 1970-01-01 00:00 UTC.
    virtual int64_t Now() const = 0;
};

// The system's clock.
const IClock& SystemTime();
