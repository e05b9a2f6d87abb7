#include "files/archives/DosStampCache.h"

namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kHour = 3600;

// Rounds down where C++ division rounds towards zero: -1 by 86400 gives -1, not 0, so times before
// 1970 still get a second of the day from 0 to 86399.
int64_t FloorDiv(int64_t value, int64_t by) {
    int64_t quotient = value / by;
    return quotient * by > value ? quotient - 1 : quotient;
}

struct Civil {
    int64_t year;
    int month, day, hour, minute, second;
};

// The date and time `seconds` after 1970-01-01 00:00 on the proleptic Gregorian calendar.
Civil CivilFromSeconds(int64_t seconds) {
    int64_t days = FloorDiv(seconds, kDay);
    int64_t rest = seconds - days * kDay;
    // Years are counted from 1 March here, which puts the leap day last. For 0 seconds: era 4,
    // dayOfEra 135080, yearOfEra 369, dayOfYear 306, shifted 10, hence day 1, month 1, year 369 +
    // 1600 + 1 = 1970.
    days += 719468;
    int64_t era = FloorDiv(days, 146097);
    int64_t dayOfEra = days - era * 146097;
    int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    int64_t shifted = (5 * dayOfYear + 2) / 153;
    Civil c{};
    c.day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
    c.month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
    c.year = yearOfEra + era * 400 + (c.month <= 2);
    c.hour = static_cast<int>(rest / kHour);
    c.minute = static_cast<int>(rest % kHour / 60);
    c.second = static_cast<int>(rest % 60);
    return c;
}

bool SameAs(const std::tm& t, const Civil& c) {
    return t.tm_year + 1900 == c.year && t.tm_mon + 1 == c.month && t.tm_mday == c.day &&
           t.tm_hour == c.hour && t.tm_min == c.minute && t.tm_sec == c.second;
}

// The DOS words of a local date and time, held inside the years DOS can write.
void Pack(int64_t year, int month, int day, int hour, int minute, int second, uint16_t& dosDate,
          uint16_t& dosTime) {
    if (year < 1980) {
        dosDate = (1 << 5) | 1; // 1980-01-01 00:00:00
        dosTime = 0;
    } else if (year > 2107) {
        dosDate = static_cast<uint16_t>((127 << 9) | (12 << 5) | 31);
        dosTime = static_cast<uint16_t>((23 << 11) | (59 << 5) | 29);
    } else {
        dosDate = static_cast<uint16_t>(((year - 1980) << 9) | (month << 5) | day);
        // Seconds are kept in steps of two: 59 is stored as 29 and reads back as 58.
        dosTime = static_cast<uint16_t>((hour << 11) | (minute << 5) | (second / 2));
    }
}

void PackLocalTime(std::time_t value, uint16_t& dosDate, uint16_t& dosTime) {
    std::tm t{};
    if (!localtime_r(&value, &t)) {
        // Year 0 makes Pack answer with its lowest stamp when the library cannot convert the time.
        Pack(0, 1, 1, 0, 0, 0, dosDate, dosTime);
        return;
    }
    Pack(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, dosDate,
         dosTime);
}

bool IsCalendarDate(int64_t year, int month, int day) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return false;
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    int last = month == 2 && leap ? 29 : kDays[month - 1];
    return day >= 1 && day <= last;
}

} // namespace

bool CDosStampCache::ToFileTime(uint16_t dosDate, uint16_t dosTime, FileTime& out) {
    int month = (dosDate >> 5) & 0x0F;
    int hour = dosTime >> 11;
    int minute = (dosTime >> 5) & 0x3F;
    int second = (dosTime & 0x1F) * 2;
    // The seconds field can hold 30 and 31, that is 60 and 62. A 30 February passes here and is
    // caught by FillDay.
    if (month < 1 || month > 12 || (dosDate & 0x1F) == 0 || hour > 23 || minute > 59 || second > 59)
        return false;
    Day& day = days_[dosDate % kSlots];
    if (!day.known || day.dosDate != dosDate)
        FillDay(day, dosDate);
    if (!day.uniform)
        return DosDateTimeToFileTime(dosDate, dosTime, out);
    if (!day.valid)
        return false;
    out = FileTime{day.midnight + hour * kHour + minute * 60 + second};
    return true;
}

void CDosStampCache::ToDosStamp(std::time_t value, uint16_t& dosDate, uint16_t& dosTime) {
    int64_t index = FloorDiv(value, kHour);
    // The unsigned cast keeps hours before 1970 inside the array: index -1 lands in slot 63.
    Hour& hour = hours_[static_cast<uint64_t>(index) % kSlots];
    if (!hour.known || hour.index != index)
        FillHour(hour, index);
    if (!hour.uniform) {
        PackLocalTime(value, dosDate, dosTime);
        return;
    }
    Civil c = CivilFromSeconds(value + hour.offset);
    Pack(c.year, c.month, c.day, c.hour, c.minute, c.second, dosDate, dosTime);
}

void CDosStampCache::FillDay(Day& day, uint16_t dosDate) {
    day = Day{};
    day.known = true;
    day.dosDate = dosDate;
    int64_t year = 1980 + (dosDate >> 9);
    int month = (dosDate >> 5) & 0x0F;
    int mday = dosDate & 0x1F;
    if (!IsCalendarDate(year, month, mday)) {
        day.uniform = true; // refused at every time, as the C library's answer would be
        return;
    }
    FileTime midnight;
    std::tm next{};
    next.tm_year = static_cast<int>(year - 1900);
    next.tm_mon = month - 1;
    // mktime carries an overlong day into the next month: 32 January becomes 1 February.
    next.tm_mday = mday + 1;
    next.tm_isdst = -1;
    std::time_t nextMidnight;
    {
        std::lock_guard<std::mutex> lock(LocalTimeLock());
        nextMidnight = std::mktime(&next);
    }
    day.valid = true;
    // A day on which the clock moves an hour lasts 82800 or 90000 seconds, so it fails the
    // comparison with kDay.
    day.uniform = DosDateTimeToFileTime(dosDate, 0, midnight) &&
                  nextMidnight != static_cast<std::time_t>(-1) &&
                  nextMidnight - midnight.seconds == kDay;
    day.midnight = midnight.seconds;
}

void CDosStampCache::FillHour(Hour& hour, int64_t index) {
    hour = Hour{};
    hour.known = true;
    hour.index = index;
    std::time_t first = static_cast<std::time_t>(index * kHour);
    std::time_t last = first + kHour - 1;
    std::tm a{};
    std::tm b{};
    // `known` stays set and `uniform` false, so later stamps of this hour go straight to
    // PackLocalTime.
    if (!localtime_r(&first, &a) || !localtime_r(&last, &b) || a.tm_gmtoff != b.tm_gmtoff)
        return;
    hour.offset = a.tm_gmtoff;
    // Equal offsets alone would miss leap seconds, which make the library's fields differ from the
    // plain calendar's.
    hour.uniform = SameAs(a, CivilFromSeconds(first + hour.offset)) &&
                   SameAs(b, CivilFromSeconds(last + hour.offset));
}
