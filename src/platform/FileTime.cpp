/*
 * Turns DOS local date words into UTC seconds, and those into clamped 32-bit counts or local text;
 * mktime runs under a process-wide lock that its other callers share.
 */
#include "platform/FileTime.h"

#include <limits>

bool DosDateTimeToFileTime(uint16_t dosDate, uint16_t dosTime, FileTime& out) {
    std::tm local{};
    // Date 0x5A21 gives year 80 + 45 = 125 (2025), month 1 - 1 = 0 (January) and day 1.
    local.tm_year = 80 + (dosDate >> 9);
    local.tm_mon = ((dosDate >> 5) & 0x0F) - 1;
    local.tm_mday = dosDate & 0x1F;
    local.tm_hour = dosTime >> 11;
    local.tm_min = (dosTime >> 5) & 0x3F;
    local.tm_sec = (dosTime & 0x1F) * 2;
    // A negative flag lets mktime decide whether daylight saving applies then.
    local.tm_isdst = -1;
    if (local.tm_mon < 0 || local.tm_mon > 11 || local.tm_mday == 0 || local.tm_hour > 23 ||
        local.tm_min > 59 || local.tm_sec > 59)
        return false;

    // DOS dates begin in 1980, so -1 is always mktime's failure. mktime moves an impossible
    // day (February 30) into the next month; that is refused too.
    std::tm asked = local;
    std::time_t value;
    {
        std::lock_guard<std::mutex> lock(LocalTimeLock());
        value = std::mktime(&local);
    }
    if (value == static_cast<std::time_t>(-1) || local.tm_mday != asked.tm_mday ||
        local.tm_mon != asked.tm_mon)
        return false;
    out = FileTime::FromUnix(value);
    return true;
}

std::mutex& LocalTimeLock() {
    static std::mutex lock;
    return lock;
}

int32_t FileTimeToTime32(FileTime time) {
    constexpr int64_t lowest = std::numeric_limits<int32_t>::min();
    constexpr int64_t highest = std::numeric_limits<int32_t>::max();
    // Compared in 64 bits before narrowing: 2147483648 becomes 2147483647 instead of wrapping
    // negative.
    if (time.seconds < lowest)
        return static_cast<int32_t>(lowest);
    if (time.seconds > highest)
        return static_cast<int32_t>(highest);
    return static_cast<int32_t>(time.seconds);
}

std::string FormatLocalTime(int64_t seconds, const char* format) {
    std::time_t value = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&value, &local))
        return std::string();
    char text[128];
    // strftime answers 0 when text and terminator exceed the buffer, whose contents are then
    // undefined; the length makes that an empty string.
    std::size_t length = std::strftime(text, sizeof text, format, &local);
    return std::string(text, length);
}
