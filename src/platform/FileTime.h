// Time stamps of files and their local-time forms. The file system gives a time as seconds
// since 1970-01-01 00:00 UTC (stat's st_mtime); archives give DOS date and time words in
// local time. Local time follows the TZ environment variable as the C library reads it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <mutex>
#include <string>

// A platform file time: seconds since 1970-01-01 00:00 UTC, 64 bits wide so that no file
// date the file system can hold is lost before it reaches a 32-bit field.
struct FileTime {
    int64_t seconds = 0;

    static FileTime FromUnix(std::time_t value) { return FileTime{static_cast<int64_t>(value)}; }
    friend bool operator==(FileTime, FileTime) = default;
};

// The DOS date word (bits 15-9 year since 1980, 8-5 month, 4-0 day) and time word (bits
// 15-11 hour, 10-5 minute, 4-0 seconds / 2), read as local time. False for a date or time
// that no calendar holds (month 0, hour 24, ...), `out` then unchanged.
bool DosDateTimeToFileTime(uint16_t dosDate, uint16_t dosTime, FileTime& out);
// mktime reads the process's time zone again at each call and the C library keeps it
// without a lock a thread sanitizer sees: threads that turn local times into seconds at once
// (those reading archives: libarchive calls mktime for each member header) take this one.
std::mutex& LocalTimeLock();

// The time as a 32-bit count of seconds since 1970, as the program's records keep it.
// Times outside 1901-12-13 .. 2038-01-19 (UTC) are held at the nearest end of that range,
// so a date that does not fit still sorts on the right side of every other.
int32_t FileTimeToTime32(FileTime time);

// `seconds` (since 1970, UTC) in local time through strftime's `format`, e.g.
// "%y/%m/%d  %H:%M:%S". Empty when the C library cannot break the time down.
std::string FormatLocalTime(int64_t seconds, const char* format);
