// Member time stamps between DOS date and time words (local time) and seconds since 1970,
// with the C library asked once per day or hour instead of once per member. A listing of
// thousands of members otherwise spends much of its time in mktime and localtime, and
// mktime looks at the time zone file again on every call when TZ is not set. Days and hours
// that hold a change of the UTC offset (or a leap second) go to the C library member by
// member, so every answer is the one the C library gives.
#pragma once

#include "platform/FileTime.h"

#include <cstdint>
#include <ctime>

class CDosStampCache {
public:
    // As DosDateTimeToFileTime.
    bool ToFileTime(uint16_t dosDate, uint16_t dosTime, FileTime& out);
    // The DOS words of `value` in local time, held inside 1980-01-01 .. 2107-12-31 23:59:58.
    void ToDosStamp(std::time_t value, uint16_t& dosDate, uint16_t& dosTime);

private:
    static constexpr int kSlots = 64; // direct-mapped; members of an archive share few days

    struct Day {
        bool known = false;
        uint16_t dosDate = 0;
        bool uniform = false; // one UTC offset all day: midnight + seconds is the answer
        bool valid = false;   // a date the calendar holds
        int64_t midnight = 0;
    };
    struct Hour {
        bool known = false;
        int64_t index = 0;    // seconds since 1970 / 3600
        bool uniform = false; // one UTC offset all hour and no leap second
        int64_t offset = 0;   // seconds east of UTC
    };

    void FillDay(Day& day, uint16_t dosDate);
    void FillHour(Hour& hour, int64_t index);

    Day days_[kSlots];
    Hour hours_[kSlots];
};
