/*
 * Turns a local calendar time into seconds since 1970 through mktime.
 */
#include "support/LocalTime.h"

#include <ctime>

int64_t LocalSeconds(int year, int month, int day, int hour, int minute, int second) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value lets mktime work out whether summer time applies.
    local.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&local));
}
