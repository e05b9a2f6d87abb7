#include "forms/DateTimeText.h"

#include "platform/FileTime.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>

namespace {

// A typed number stops growing here: every larger one lies outside the time fields anyway,
// and the cap keeps the calendar conversion from overflowing.
constexpr int kNumberCap = 9999999;

// Up to N numbers of a text: digits extend the current number, any other character moves on
// to the next one, and scanning ends once the last number's place is passed. Missing
// numbers are 0.
template <int N> std::array<int, N> ScanNumbers(const CDString& text) {
    std::array<int, N> numbers{};
    int place = 0;
    int bytePos = 0;
    while (place < N) {
        unsigned int code = text.GetNextChar(bytePos);
        if (code == 0)
            break;
        if (code >= '0' && code <= '9')
            numbers[place] =
                std::min(numbers[place] * 10 + static_cast<int>(code - '0'), kNumberCap);
        else
            ++place;
    }
    return numbers;
}

std::tm LocalDay(int64_t seconds) {
    std::time_t value = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&value, &local);
    return local;
}

// The local calendar time, normalised as the C library does (month 13 is January of the
// next year, day 0 the last day of the month before).
int64_t LocalToSeconds(std::tm local) {
    local.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&local));
}

} // namespace

CDString FormatDateText(int64_t seconds) {
    return CDString(FormatLocalTime(seconds, "%y/%m/%d").c_str());
}

CDString FormatClockText(ClockTime time) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", time.hour, time.minute);
    return CDString(text);
}

int64_t DaysBefore(int64_t seconds, int days) {
    std::tm local = LocalDay(seconds);
    local.tm_mday -= days;
    return LocalToSeconds(local);
}

int WeekdayOf(int64_t seconds) {
    return LocalDay(seconds).tm_wday;
}

int FullYear(int typedYear) {
    if (typedYear >= 100)
        return typedYear;
    return typedYear >= 69 ? 1900 + typedYear : 2000 + typedYear;
}

int32_t TimeFromTexts(const CDString& date, const CDString& time, ClockTime emptyTime,
                      bool wholeMinute) {
    if (date.IsEmpty())
        return 0;
    std::array<int, 3> ymd = ScanNumbers<3>(date);
    std::array<int, 2> hm = time.IsEmpty() ? std::array<int, 2>{emptyTime.hour, emptyTime.minute}
                                           : ScanNumbers<2>(time);
    std::tm local{};
    local.tm_year = FullYear(ymd[0]) - 1900;
    local.tm_mon = ymd[1] - 1;
    local.tm_mday = ymd[2];
    local.tm_hour = hm[0];
    local.tm_min = hm[1];
    local.tm_sec = wholeMinute ? 59 : 0;
    return FileTimeToTime32(FileTime{LocalToSeconds(local)});
}
