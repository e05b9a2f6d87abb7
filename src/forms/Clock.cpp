#include "forms/Clock.h"

#include <ctime>

int64_t SystemClock::Now() const {
    return static_cast<int64_t>(std::time(nullptr));
}
