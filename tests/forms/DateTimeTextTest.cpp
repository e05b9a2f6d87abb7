#include "forms/DateTimeText.h"

#include "support/LocalTime.h"
#include "support/ScopedEnv.h"
#include "support/Sjis.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

namespace {

class DateTimeTextTest : public ::testing::Test {
protected:
    ScopedTimeZone tokyo{"JST-9"};
};

TEST_F(DateTimeTextTest, TypedDatesAndTimesReadAsTheirLocalTime) {
    struct Case {
        std::string date;
        std::string time;
        int64_t start; // read as a start (an empty time is 00:00)
    };
    const Case cases[] = {
        {"96/2/10", "", LocalSeconds(1996, 2, 10)},
        {"96/02/10", "00:00", LocalSeconds(1996, 2, 10)},
        {"1996-2-10", "", LocalSeconds(1996, 2, 10)}, // a four-digit year stays as typed
        {"26/12/20", "12:30", LocalSeconds(2026, 12, 20, 12, 30)},
        {"99/12/31", "9", LocalSeconds(1999, 12, 31, 9, 0)},
        {"00/1/1", "", LocalSeconds(2000, 1, 1)},
        {"69/1/1", "", LocalSeconds(1969, 1, 1)},
        {"96年2月10日", "", LocalSeconds(1996, 2, 10)}, // any other character separates
        {"96/2/10/7", "", LocalSeconds(1996, 2, 10)},   // nothing after the third number
        {"96//10", "", LocalSeconds(1995, 12, 10)},     // month 0: December of the year before
        {"2026/13/1", "", LocalSeconds(2027, 1, 1)},
        {"", "12:00", 0},          // no date, no bound
        {"68/1/1", "", INT32_MAX}, // 2068 lies beyond the 32-bit fields
        {"99999999999/1/1", "", INT32_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeFromTexts(Sjis(c.date).c_str(), c.time.c_str(), kDayStart, false), c.start)
            << c.date << " " << c.time;
}

TEST_F(DateTimeTextTest, AnEndTakesInItsWholeLastMinute) {
    EXPECT_EQ(TimeFromTexts("26/12/20", "", kDayEnd, true), LocalSeconds(2026, 12, 20, 23, 59, 59));
    EXPECT_EQ(TimeFromTexts("26/12/20", "8:15", kDayEnd, true),
              LocalSeconds(2026, 12, 20, 8, 15, 59));
}

// The dialog writes two-digit years; every day the time fields hold must read back as the
// day it was written from, 1999 and 2026 alike.
TEST_F(DateTimeTextTest, WrittenDatesReadBackAsTheSameDay) {
    for (int year = 1970; year <= 2037; ++year) {
        for (int month : {1, 6, 12}) {
            for (int day : {1, 15, 31}) {
                CDString text = FormatDateText(LocalSeconds(year, month, day, 13));
                EXPECT_EQ(TimeFromTexts(text, "", kDayStart, false), LocalSeconds(year, month, day))
                    << text.c_str();
            }
        }
    }
    EXPECT_EQ(std::string(FormatDateText(LocalSeconds(1999, 12, 31, 18))), "99/12/31");
    EXPECT_EQ(std::string(FormatDateText(LocalSeconds(2026, 2, 3, 18))), "26/02/03");
}

TEST_F(DateTimeTextTest, CenturyWindowForTwoDigitYears) {
    const int cases[][2] = {{0, 2000},  {26, 2026}, {68, 2068}, {69, 1969},
                            {96, 1996}, {99, 1999}, {100, 100}, {1996, 1996}};
    for (const auto& c : cases)
        EXPECT_EQ(FullYear(c[0]), c[1]) << c[0];
}

} // namespace
