// The file conditions of a search: which attribute classes of files a dive looks at and
// an optional range of modification dates. Only the five class flags outlive a run (keys
// of section FindOption); the date condition starts at none every time. The record is a
// plain value, so the conditions dialog can keep a copy to restore on cancel.
#pragma once

#include "core/text/CDString.h"

#include <cstdint>

class CProfileFile;

class FileConditions {
public:
    // Date conditions.
    enum DateCond : int { dcNone = 0, dcToday = 1, dcYesterday = 2, dcThisWeek = 3, dcRange = 4 };

    void LoadFlags(CProfileFile& profile);
    // Writes fSysFile, fHideFile, fProgFile, fDocFile, fOtherFile in this order; answers
    // whether they reached the file.
    bool SaveFlags(CProfileFile& profile) const;

    // FileClass bits (files/FileFilter.h) of the classes whose flag is set.
    int GetClassMask() const;
    // The date bounds, seconds since 1970; both 0 without a date condition.
    int32_t GetStartTime() const { return nDateCond == dcNone ? 0 : startTime; }
    int32_t GetEndTime() const { return nDateCond == dcNone ? 0 : endTime; }

    int nDateCond = dcNone;
    int32_t startTime = 0;
    int32_t endTime = 0;
    int fHideFile = 0;
    int fOtherFile = 1;
    int fProgFile = 0;
    int fDocFile = 1;
    int fSysFile = 0;
    // The texts of the dialog's start date, start time, end date and end time fields.
    CDString strStartDate;
    CDString strStartTime;
    CDString strEndDate;
    CDString strEndTime;
};
