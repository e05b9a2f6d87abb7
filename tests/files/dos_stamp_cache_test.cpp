// The cached member time conversions answer what the C library answers, member by member,
// also on the days and hours in which the UTC offset changes.
#include "files/archives/DosStampCache.h"
#include "support/ScopedEnv.h"

#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Zones written as rules, so that no time-zone data is needed: changes at 02:00 local time,
// a half-hour offset with its change at 03:00, and changes at midnight.
const char* const kZones[] = {
    "UTC0",
    "JST-9",
    "EST5EDT,M3.2.0,M11.1.0",
    "ACST-9:30ACDT,M10.1.0,M4.1.0/3",
    "<-03>3<-02>,M10.3.0/0,M2.3.0/0",
};

uint16_t DosDate(int year, int month, int day) {
    return static_cast<uint16_t>(((year - 1980) << 9) | (month << 5) | day);
}

// Days of 2024 on which one of the zones changes its offset, their neighbours, and dates at
// the ends of the DOS range or outside the calendar.
std::vector<uint16_t> Dates() {
    std::vector<uint16_t> dates;
    const int days[][3] = {{2024, 3, 9},   {2024, 3, 10}, {2024, 3, 11}, {2024, 11, 2},
                           {2024, 11, 3},  {2024, 4, 7},  {2024, 10, 6}, {2024, 10, 19},
                           {2024, 10, 20}, {2024, 2, 18}, {2024, 2, 29}, {2023, 2, 29},
                           {2024, 2, 30},  {2024, 4, 31}, {1980, 1, 1},  {2107, 12, 31},
                           {2024, 0, 10},  {2024, 13, 1}, {2024, 5, 0}};
    for (const auto& d : days)
        dates.push_back(DosDate(d[0], d[1], d[2]));
    return dates;
}

// Every half hour of the day, the last second DOS can write, and times no clock shows.
std::vector<uint16_t> Times() {
    std::vector<uint16_t> times;
    for (int half = 0; half < 48; ++half)
        times.push_back(static_cast<uint16_t>(((half / 2) << 11) | ((half % 2) * 30 << 5)));
    times.push_back(static_cast<uint16_t>((23 << 11) | (59 << 5) | 29));
    times.push_back(static_cast<uint16_t>(24 << 11));
    times.push_back(static_cast<uint16_t>((12 << 11) | (60 << 5)));
    times.push_back(static_cast<uint16_t>((12 << 11) | 30)); // 60 seconds
    return times;
}

// What the listing did before the cache: localtime, held inside the DOS range.
void ExpectedStamp(std::time_t value, uint16_t& date, uint16_t& time) {
    std::tm t{};
    if (!localtime_r(&value, &t) || t.tm_year < 80) {
        date = (1 << 5) | 1;
        time = 0;
    } else if (t.tm_year > 207) {
        date = static_cast<uint16_t>((127 << 9) | (12 << 5) | 31);
        time = static_cast<uint16_t>((23 << 11) | (59 << 5) | 29);
    } else {
        date = static_cast<uint16_t>(((t.tm_year - 80) << 9) | ((t.tm_mon + 1) << 5) | t.tm_mday);
        time = static_cast<uint16_t>((t.tm_hour << 11) | (t.tm_min << 5) | (t.tm_sec / 2));
    }
}

class DosStampCacheTest : public ::testing::TestWithParam<const char*> {
protected:
    ScopedTimeZone zone{GetParam()};
    CDosStampCache cache;
};

TEST_P(DosStampCacheTest, FileTimesAreThoseOfTheCLibrary) {
    for (int pass = 0; pass < 2; ++pass) { // the second pass answers from the cache
        for (uint16_t date : Dates()) {
            for (uint16_t time : Times()) {
                FileTime expected{-1};
                FileTime cached{-1};
                bool known = DosDateTimeToFileTime(date, time, expected);
                ASSERT_EQ(cache.ToFileTime(date, time, cached), known) << date << " " << time;
                EXPECT_EQ(cached.seconds, expected.seconds) << date << " " << time;
            }
        }
    }
}

TEST_P(DosStampCacheTest, DosStampsAreThoseOfLocaltime) {
    std::vector<std::time_t> values = {0, -86400 * 365, 315532800 - 1, 4354819200, 7258118400};
    // Every seven and a half minutes from mid-February to mid-April and through October
    // 2024, and the seconds on both sides of each hour of three days.
    for (std::time_t t = 1707955200; t < 1713225600; t += 450)
        values.push_back(t);
    for (std::time_t t = 1727740800; t < 1730851200; t += 450)
        values.push_back(t);
    for (std::time_t hour = 1710000000 / 3600 * 3600; hour < 1710000000 + 86400 * 3; hour += 3600) {
        values.push_back(hour - 1);
        values.push_back(hour);
    }
    for (std::time_t value : values) {
        uint16_t date = 0, time = 0, expectedDate = 0, expectedTime = 0;
        ExpectedStamp(value, expectedDate, expectedTime);
        cache.ToDosStamp(value, date, time);
        EXPECT_EQ(date, expectedDate) << value;
        EXPECT_EQ(time, expectedTime) << value;
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, DosStampCacheTest, ::testing::ValuesIn(kZones),
                         [](const auto& info) {
                             std::string name;
                             for (const char* p = info.param; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

} // namespace
