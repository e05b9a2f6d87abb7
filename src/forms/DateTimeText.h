// The date and time texts of the file conditions: the dialog writes dates as "%y/%m/%d" and
// times as "HH:MM", and reads back whatever the user typed by scanning it for numbers.
// Calendar conversions are in local time.
#pragma once

#include "core/text/CDString.h"

#include <cstdint>

// What a time text stands for when it is empty.
struct ClockTime {
    int hour;
    int minute;
};
constexpr ClockTime kDayStart{0, 0};
constexpr ClockTime kDayEnd{23, 59};

// The local calendar day of `seconds` as "%y/%m/%d" (e.g. "96/02/10").
CDString FormatDateText(int64_t seconds);
// "00:00" or "23:59".
CDString FormatClockText(ClockTime time);

// The local date `days` calendar days before the day of `seconds`, at the same clock time.
// Counted on the calendar, so a day that is 23 or 25 hours long is still one day.
int64_t DaysBefore(int64_t seconds, int days);
// The weekday of the local day of `seconds`, 0 on Sunday.
int WeekdayOf(int64_t seconds);

// The year a typed year number stands for. The dialog writes two-digit years, so a year
// below 100 is taken in the window 1969-2068 (69-99 the 1900s, 00-68 the 2000s): every date
// in it reads back as the date it was written from, and with it every day the dialog writes
// itself (today, yesterday, this week) while the 32-bit time fields last. Longer years stay
// as typed.
int FullYear(int typedYear);

// The time a date text and a time text give, in seconds since 1970, held within the range
// of the 32-bit time fields. An empty date gives 0 (no bound); an empty time stands for
// `emptyTime`. With `wholeMinute` the time is the last second of its minute, so that an end
// of 23:59 takes in the whole of the day's last minute.
int32_t TimeFromTexts(const CDString& date, const CDString& time, ClockTime emptyTime,
                      bool wholeMinute);
