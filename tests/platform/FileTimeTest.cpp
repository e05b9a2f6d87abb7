/*
 * Checks the conversions from packed DOS dates to seconds since 1970, the narrowing to 32 bits and
 * the formatting as local time. ScopedTimeZone sets the zone for each check, so the results do not
 * depend on the machine.
 */
#include "platform/FileTime.h"

#include "support/ScopedEnv.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// 29 February 2024 packs to 44 << 9 | 2 << 5 | 29, which is 22621. Nothing is checked, so a month
// of 13 can be built for the refusals below.
constexpr uint16_t DosDate(int year, int month, int day) {
    return static_cast<uint16_t>((year - 1980) << 9 | month << 5 | day);
}

// Seconds are stored halved, so 58 becomes 29 and an odd second is lost.
constexpr uint16_t DosTime(int hour, int minute, int second) {
    return static_cast<uint16_t>(hour << 11 | minute << 5 | second / 2);
}

TEST(FileTime, DosDateAndTimeAreLocalTime) {
    FileTime time;
    {
        ScopedTimeZone utc("UTC0");
        ASSERT_TRUE(DosDateTimeToFileTime(DosDate(1980, 1, 1), DosTime(0, 0, 0), time));
        EXPECT_EQ(time.seconds, 315532800);
        ASSERT_TRUE(DosDateTimeToFileTime(DosDate(2024, 2, 29), DosTime(23, 59, 58), time));
        EXPECT_EQ(time.seconds, 1709251198);
    }
    // In this notation the sign counts westward, so JST-9 is nine hours ahead of UTC and 09:00
    // there is midnight UTC.
    ScopedTimeZone tokyo("JST-9");
    ASSERT_TRUE(DosDateTimeToFileTime(DosDate(1980, 1, 1), DosTime(9, 0, 0), time));
    EXPECT_EQ(time.seconds, 315532800);
}

TEST(FileTime, ImpossibleDosDatesAreRefused) {
    ScopedTimeZone utc("UTC0");
    FileTime time{42};
    EXPECT_FALSE(DosDateTimeToFileTime(DosDate(2023, 2, 29), DosTime(0, 0, 0), time));
    EXPECT_FALSE(DosDateTimeToFileTime(DosDate(2023, 13, 1), DosTime(0, 0, 0), time));
    EXPECT_FALSE(DosDateTimeToFileTime(DosDate(2023, 0, 1), DosTime(0, 0, 0), time));
    EXPECT_FALSE(DosDateTimeToFileTime(DosDate(2023, 1, 0), DosTime(0, 0, 0), time));
    EXPECT_FALSE(DosDateTimeToFileTime(DosDate(2023, 1, 1), DosTime(24, 0, 0), time));
    EXPECT_FALSE(DosDateTimeToFileTime(DosDate(2023, 1, 1), DosTime(0, 60, 0), time));
    // A refused date leaves the caller's value untouched.
    EXPECT_EQ(time.seconds, 42);
}

TEST(FileTime, Time32HoldsTheEndsOfItsRange) {
    EXPECT_EQ(FileTimeToTime32(FileTime{1700000000}), 1700000000);
    EXPECT_EQ(FileTimeToTime32(FileTime{-5}), -5);
    // The value is held at the limit; cutting 2^40 to its low 32 bits would give 0.
    EXPECT_EQ(FileTimeToTime32(FileTime{int64_t{1} << 40}), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(FileTimeToTime32(FileTime{-(int64_t{1} << 40)}), std::numeric_limits<int32_t>::min());
}

TEST(FileTime, FormatsInLocalTime) {
    const char* format = "%y/%m/%d  %H:%M:%S";
    {
        ScopedTimeZone utc("UTC0");
        EXPECT_EQ(FormatLocalTime(0, format), "70/01/01  00:00:00");
    }
    ScopedTimeZone tokyo("JST-9");
    EXPECT_EQ(FormatLocalTime(0, format), "70/01/01  09:00:00");
    EXPECT_EQ(FormatLocalTime(1709251198, format), "24/03/01  08:59:58");
}

} // namespace
