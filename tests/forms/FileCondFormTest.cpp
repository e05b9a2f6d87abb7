/*
 * Tests the file condition dialog without a window: Open gives the control values, ChooseDateCond
 * fills or switches the date fields, and Confirm either stores them in the shared FileConditions
 * or refuses with a message and a field to focus. Cancel puts back what was there when the form
 * was opened. The clock and the time zone are fixed, so expected dates can be written as plain
 * texts.
 */
#include "forms/FileCondForm.h"

#include "core/text/StringTable.h"
#include "forms/DateTimeText.h"
#include "support/FakePorts.h"
#include "support/LocalTime.h"
#include "support/ScopedEnv.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

namespace {

std::string Text(const CDString& text) {
    return text.c_str();
}

class FileCondFormTest : public ::testing::Test {
protected:
    // Wednesday 23 December 2026, 15:20.
    FileCondFormTest() : clock(LocalSeconds(2026, 12, 23, 15, 20)), form(conditions, clock) {}

    // The preset ranges cover whole days, so the times are the same for each of them and only the
    // dates are passed in.
    void ExpectRange(const FileCondControls& shown, const char* start, const char* end) {
        EXPECT_EQ(Text(shown.strStartDate), start);
        EXPECT_EQ(Text(shown.strStartTime), "00:00");
        EXPECT_EQ(Text(shown.strEndDate), end);
        EXPECT_EQ(Text(shown.strEndTime), "23:59");
    }

    // Members are built in this order whatever the constructor lists. The zone must come first
    // because the clock's start value is computed in local time, and the form comes last because
    // it is given the conditions and the clock.
    ScopedTimeZone tokyo{"JST-9"};
    FakePorts ports;
    FixedClock clock;
    FileConditions conditions;
    FileCondForm form;
};

// Today's dates are filled in even under dcNone, but the fields stay disabled until another
// condition is chosen.
TEST_F(FileCondFormTest, OpeningTheFirstTimeShowsTodayDisabledUnderNone) {
    FileCondControls shown = form.Open();
    EXPECT_EQ(shown.nDateCond, FileConditions::dcNone);
    EXPECT_FALSE(shown.datesEnabled);
    ExpectRange(shown, "26/12/23", "26/12/23");
    EXPECT_EQ(shown.fDocFile, 1);
    EXPECT_EQ(shown.fOtherFile, 1);
    EXPECT_EQ(shown.fSysFile + shown.fHideFile + shown.fProgFile, 0);
}

// A week starts on Sunday and ends on the clock's day, not on the coming Saturday. Wednesday the
// 23rd gives the 20th to the 23rd, a Sunday gives just itself, and Saturday the 19th reaches back
// to the 13th. The first days of a month and of a year check that the ranges cross those borders.
TEST_F(FileCondFormTest, TodayYesterdayAndThisWeekOnFixedDays) {
    struct Case {
        int64_t now;
        int dateCond;
        const char* start;
        const char* end;
    };
    const int64_t sunday = LocalSeconds(2026, 12, 20, 10, 0);
    const int64_t saturday = LocalSeconds(2026, 12, 19, 23, 30);
    const int64_t firstOfMonth = LocalSeconds(2026, 12, 1, 0, 5); // a Tuesday
    const int64_t firstOfYear = LocalSeconds(2026, 1, 1, 12, 0);  // a Thursday
    const int64_t wednesday = LocalSeconds(2026, 12, 23, 15, 20);
    const Case cases[] = {
        {sunday, FileConditions::dcToday, "26/12/20", "26/12/20"},
        {sunday, FileConditions::dcYesterday, "26/12/19", "26/12/19"},
        {sunday, FileConditions::dcThisWeek, "26/12/20", "26/12/20"},
        {saturday, FileConditions::dcThisWeek, "26/12/13", "26/12/19"},
        {firstOfMonth, FileConditions::dcYesterday, "26/11/30", "26/11/30"},
        {firstOfMonth, FileConditions::dcThisWeek, "26/11/29", "26/12/01"},
        {firstOfYear, FileConditions::dcYesterday, "25/12/31", "25/12/31"},
        {firstOfYear, FileConditions::dcThisWeek, "25/12/28", "26/01/01"},
        {wednesday, FileConditions::dcThisWeek, "26/12/20", "26/12/23"},
    };
    for (const Case& c : cases) {
        // The form and conditions are shared by the cases, so the clock is moved before the form
        // is opened and the dates are chosen afresh.
        clock.Set(c.now);
        FileCondControls shown = form.ChooseDateCond(c.dateCond, form.Open());
        SCOPED_TRACE(std::string(c.start) + " " + c.end);
        EXPECT_EQ(shown.nDateCond, c.dateCond);
        EXPECT_TRUE(shown.datesEnabled);
        ExpectRange(shown, c.start, c.end);
        ASSERT_TRUE(form.Confirm(shown).close);
        // The stored bounds must equal the shown dates read with no time text, where kDayStart and
        // kDayEnd fill in the missing time.
        EXPECT_EQ(conditions.GetStartTime(), TimeFromTexts(c.start, "", kDayStart, false));
        EXPECT_EQ(conditions.GetEndTime(), TimeFromTexts(c.end, "", kDayEnd, true));
    }
}

// On the day the clocks go forward, 24 hours before 00:30 is still the day before yesterday.
TEST_F(FileCondFormTest, YesterdayCountsCalendarDaysAcrossAClockChange) {
    ScopedTimeZone berlin("CET-1CEST,M3.5.0,M10.5.0/3");
    // Sunday 29 March has only 23 hours in this zone. Taking 86400 seconds from Monday 00:30 would
    // land on 23:30 of the 28th, while the calendar day before is the 29th.
    clock.Set(LocalSeconds(2026, 3, 30, 0, 30)); // Monday after the change
    FileCondControls shown = form.ChooseDateCond(FileConditions::dcYesterday, form.Open());
    ExpectRange(shown, "26/03/29", "26/03/29");
}

// Unlike the presets, these two choices leave the texts alone, so a typed date survives switching
// to dcNone and can be used again later.
TEST_F(FileCondFormTest, NoneAndAnyOnlySwitchTheFields) {
    FileCondControls shown = form.Open();
    shown.strStartDate = "96/2/10";
    FileCondControls any = form.ChooseDateCond(FileConditions::dcRange, shown);
    EXPECT_TRUE(any.datesEnabled);
    EXPECT_EQ(Text(any.strStartDate), "96/2/10");
    FileCondControls none = form.ChooseDateCond(FileConditions::dcNone, any);
    EXPECT_FALSE(none.datesEnabled);
    EXPECT_EQ(Text(none.strStartDate), "96/2/10");
}

// The condition is set directly, so the end date keeps the text the preset gave it. An empty start
// time reads as midnight, the year 96 as 1996 and 26 as 2026. The end time 23:59 includes its
// whole minute and becomes 23:59:59.
TEST_F(FileCondFormTest, TypedTextsAreReadUnderAny) {
    FileCondControls shown = form.ChooseDateCond(FileConditions::dcToday, form.Open());
    shown.strStartDate = "96/2/10";
    shown.strStartTime = "";
    shown.nDateCond = FileConditions::dcRange;
    ASSERT_TRUE(form.Confirm(shown).close);
    EXPECT_EQ(conditions.nDateCond, FileConditions::dcRange);
    EXPECT_EQ(conditions.GetStartTime(), LocalSeconds(1996, 2, 10));
    EXPECT_EQ(conditions.GetEndTime(), LocalSeconds(2026, 12, 23, 23, 59, 59));
}

// A future start is refused with its text selected for retyping, while a missing start only gets
// the focus. Two empty dates are accepted, and so is a start on the current day. The date checks
// apply to dcRange only: the last case has tomorrow's date under dcToday and still passes.
TEST_F(FileCondFormTest, ConfirmRefusesWithTheMessageAndFocusOfEachFault) {
    struct Case {
        const char* name;
        int classes; // 0: every class off
        int dateCond;
        const char* startDate;
        const char* endDate;
        int message; // 0: accepted
        DateField focus;
        bool selectAll;
    };
    const Case cases[] = {
        {"no class", 0, FileConditions::dcNone, "", "", IDS_NO_FILE_CLASS, DateField::None, false},
        {"start tomorrow", 1, FileConditions::dcRange, "26/12/24", "26/12/25",
         IDS_START_TIME_FUTURE, DateField::StartDate, true},
        {"end without start", 1, FileConditions::dcRange, "", "26/12/20", IDS_ENTER_DATE,
         DateField::StartDate, false},
        {"both empty", 1, FileConditions::dcRange, "", "", 0, DateField::None, false},
        {"start today", 1, FileConditions::dcRange, "26/12/23", "", 0, DateField::None, false},
        {"tomorrow unchecked", 1, FileConditions::dcToday, "26/12/24", "", 0, DateField::None,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fake ports collect boxes across cases, so they are emptied here to let the count of
        // one below refer to this case.
        ports.boxes.clear();
        FileCondControls shown = form.Open();
        shown.fDocFile = shown.fOtherFile = c.classes;
        shown.nDateCond = c.dateCond;
        shown.strStartDate = c.startDate;
        shown.strEndDate = c.endDate;
        FileCondVerdict verdict = form.Confirm(shown);
        EXPECT_EQ(verdict.close, c.message == 0);
        EXPECT_EQ(verdict.focus, c.focus);
        EXPECT_EQ(verdict.selectAll, c.selectAll);
        if (c.message == 0) {
            EXPECT_TRUE(ports.boxes.empty());
            continue;
        }
        ASSERT_EQ(ports.boxes.size(), 1u);
        EXPECT_EQ(ports.boxes[0].text, LoadStringText(c.message));
        EXPECT_EQ(ports.boxes[0].type, BoxType::Ok | BoxType::IconInformation);
    }
}

TEST_F(FileCondFormTest, BothDatesEmptyMeanNoBoundsAndAStartAloneAnOpenEnd) {
    FileCondControls shown = form.Open();
    shown.nDateCond = FileConditions::dcRange;
    shown.strStartDate = shown.strEndDate = "";
    ASSERT_TRUE(form.Confirm(shown).close);
    EXPECT_EQ(conditions.GetStartTime(), 0);
    EXPECT_EQ(conditions.GetEndTime(), 0);
    // The end date is still empty from above. With a start given, the end bound becomes INT32_MAX
    // instead of 0, since 0 in both bounds stands for no range.
    shown.strStartDate = "26/12/01";
    ASSERT_TRUE(form.Confirm(shown).close);
    EXPECT_EQ(conditions.GetStartTime(), LocalSeconds(2026, 12, 1));
    EXPECT_EQ(conditions.GetEndTime(), INT32_MAX);
}

TEST_F(FileCondFormTest, CancelRestoresEveryFieldAndText) {
    // Set to a value other than the default 0, so that restoring it can be told from resetting it.
    conditions.fSysFile = 1;
    form.Open();
    form.Confirm(form.Write()); // a first showing leaves today's texts behind
    const FileConditions before = conditions;

    FileCondControls shown = form.Open();
    shown = form.ChooseDateCond(FileConditions::dcThisWeek, shown);
    shown.fSysFile = 0;
    shown.fHideFile = shown.fProgFile = 1;
    shown.strEndTime = "12:00";
    shown.nDateCond = FileConditions::dcRange;
    // Read takes the edited controls into the form without confirming them, so Cancel has to undo
    // changes already taken over.
    form.Read(shown);
    form.Cancel();

    EXPECT_EQ(conditions.nDateCond, before.nDateCond);
    EXPECT_EQ(conditions.startTime, before.startTime);
    EXPECT_EQ(conditions.endTime, before.endTime);
    EXPECT_EQ(conditions.GetClassMask(), before.GetClassMask());
    EXPECT_EQ(Text(conditions.strStartDate), Text(before.strStartDate));
    EXPECT_EQ(Text(conditions.strStartTime), Text(before.strStartTime));
    EXPECT_EQ(Text(conditions.strEndDate), Text(before.strEndDate));
    EXPECT_EQ(Text(conditions.strEndTime), Text(before.strEndTime));
}

} // namespace
