/*
 * One static clock object serves every call, reading the system time in whole seconds.
 */
#include "forms/Clock.h"

#include <ctime>

namespace {

class SystemClock : public IClock {
public:
    int64_t Now() const override { return static_cast<int64_t>(std::time(nullptr)); }
};

} // namespace

const IClock& SystemTime() {
    static const SystemClock clock;
    return clock;
}
