/*
 * Moves the dialog's controls into the conditions with Read and back out with Write, editing the
 * caller's conditions in place. The times are derived from the date and time texts, so they have
 * to be worked out again after the texts change, as Read and SetDays do. Both times at zero count
 * as no dates, and the next Write then fills in today's. Open has to run before Cancel, since it
 * takes the backup that Cancel puts back.
 */
#include "forms/FileCondForm.h"

#include "core/text/StringTable.h"
#include "forms/Clock.h"
#include "forms/DateTimeText.h"
#include "platform/FileTime.h"
#include "platform/Ports.h"
#include "search/Messages.h"

#include <cstdint>

namespace {

int32_t StartTime(const CDString& date, const CDString& time) {
    return TimeFromTexts(date, time, kDayStart, false);
}

int32_t EndTime(const CDString& date, const CDString& time) {
    return TimeFromTexts(date, time, kDayEnd, true);
}

FileCondVerdict Refuse(int message, DateField focus, bool selectAll) {
    BoxMessage(message, BoxType::Ok | BoxType::IconInformation);
    return FileCondVerdict{false, focus, selectAll};
}

} // namespace

FileCondForm::FileCondForm(FileConditions& conditions, const IClock& clock)
    : conditions_(conditions), clock_(clock) {}

FileCondControls FileCondForm::Open() {
    // Copied before Write, which may fill in today's dates; a backup taken afterwards would keep
    // them after a cancel.
    backup_ = conditions_;
    return Write();
}

FileCondControls FileCondForm::Write() {
    FileConditions& c = conditions_;
    if (c.startTime == 0 && c.endTime == 0) {
        int64_t now = clock_.Now();
        // Both become the present moment, not the day's ends shown in the texts. Once nonzero,
        // they keep the next Write from filling in the dates again.
        c.startTime = c.endTime = FileTimeToTime32(FileTime{now});
        c.strStartDate = c.strEndDate = FormatDateText(now);
        c.strStartTime = FormatClockText(kDayStart);
        c.strEndTime = FormatClockText(kDayEnd);
    }
    FileCondControls shown;
    shown.fSysFile = c.fSysFile;
    shown.fHideFile = c.fHideFile;
    shown.fProgFile = c.fProgFile;
    shown.fDocFile = c.fDocFile;
    shown.fOtherFile = c.fOtherFile;
    shown.nDateCond = c.nDateCond;
    shown.strStartDate = c.strStartDate;
    shown.strStartTime = c.strStartTime;
    shown.strEndDate = c.strEndDate;
    shown.strEndTime = c.strEndTime;
    shown.datesEnabled = c.nDateCond != FileConditions::dcNone;
    return shown;
}

void FileCondForm::Read(const FileCondControls& shown) {
    FileConditions& c = conditions_;
    c.fSysFile = shown.fSysFile;
    c.fHideFile = shown.fHideFile;
    c.fProgFile = shown.fProgFile;
    c.fDocFile = shown.fDocFile;
    c.fOtherFile = shown.fOtherFile;
    c.nDateCond = shown.nDateCond;
    c.strStartDate = shown.strStartDate;
    c.strStartTime = shown.strStartTime;
    c.strEndDate = shown.strEndDate;
    c.strEndTime = shown.strEndTime;
    // The texts stay but the times go to zero, so a later Write replaces those texts with today's.
    if (c.nDateCond == FileConditions::dcNone) {
        c.startTime = c.endTime = 0;
        return;
    }
    c.startTime = StartTime(c.strStartDate, c.strStartTime);
    c.endTime = EndTime(c.strEndDate, c.strEndTime);
    // A dive takes a range only with both ends, so a start alone would be dropped: without an
    // end date the range stays open to the end of the time fields.
    if (c.startTime != 0 && c.endTime == 0)
        c.endTime = INT32_MAX;
}

FileCondControls FileCondForm::ChooseDateCond(int dateCond, const FileCondControls& shown) {
    int64_t now = clock_.Now();
    switch (dateCond) {
    case FileConditions::dcToday:
        // Takes over the file classes as they stand in the dialog. SetDays answers from the
        // conditions, so without this the boxes would jump back to older values.
        Read(shown);
        return SetDays(dateCond, now, now);
    case FileConditions::dcYesterday: {
        Read(shown);
        int64_t yesterday = DaysBefore(now, 1);
        return SetDays(dateCond, yesterday, yesterday);
    }
    case FileConditions::dcThisWeek:
        Read(shown);
        // With WeekdayOf answering 3, the range runs from three days ago to today; with 0 it is
        // today alone.
        return SetDays(dateCond, DaysBefore(now, WeekdayOf(now)), now);
    default: {
        // The conditions are left alone here: the choice exists only in the answered controls
        // until the next Read.
        FileCondControls next = shown;
        next.nDateCond = dateCond;
        next.datesEnabled = dateCond != FileConditions::dcNone;
        return next;
    }
    }
}

FileCondControls FileCondForm::SetDays(int dateCond, int64_t startDay, int64_t endDay) {
    FileConditions& c = conditions_;
    c.nDateCond = dateCond;
    c.strStartDate = FormatDateText(startDay);
    c.strStartTime = FormatClockText(kDayStart);
    c.strEndDate = FormatDateText(endDay);
    c.strEndTime = FormatClockText(kDayEnd);
    c.startTime = StartTime(c.strStartDate, c.strStartTime);
    c.endTime = EndTime(c.strEndDate, c.strEndTime);
    return Write();
}

FileCondVerdict FileCondForm::Confirm(const FileCondControls& shown) {
    // The conditions keep what is read here even when a check below refuses.
    Read(shown);
    const FileConditions& c = conditions_;
    if (c.GetClassMask() == 0)
        return Refuse(IDS_NO_FILE_CLASS, DateField::None, false);
    if (c.nDateCond == FileConditions::dcRange) {
        if (c.startTime > clock_.Now())
            return Refuse(IDS_START_TIME_FUTURE, DateField::StartDate, true);
        // An end alone is refused, while a range with both times zero passes this check.
        if (c.startTime == 0 && c.endTime != 0)
            return Refuse(IDS_ENTER_DATE, DateField::StartDate, false);
    }
    return FileCondVerdict{};
}

void FileCondForm::Cancel() {
    conditions_ = backup_;
}
