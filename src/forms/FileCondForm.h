// The logic of the file conditions dialog: which classes of files a dive looks at and an
// optional range of modification dates. The dialog edits the search settings' conditions in
// place; it keeps a backup from before it opened and puts it back on cancel.
//
// The dialog moves its controls through FileCondControls in both directions: it gathers
// them before each handler and shows what the handler answers. Typing into a date or time
// field checks "any"; the texts the dialog shows itself are its own writing and must not count
// as typing.
#pragma once

#include "core/text/CDString.h"
#include "search/FileConditions.h"

class IClock;

// The state of the dialog's controls.
struct FileCondControls {
    int fSysFile = 0;
    int fHideFile = 0;
    int fProgFile = 0;
    int fDocFile = 0;
    int fOtherFile = 0;
    int nDateCond = FileConditions::dcNone; // the checked radio button, 0 ("none") to 4 ("any")
    CDString strStartDate;
    CDString strStartTime;
    CDString strEndDate;
    CDString strEndTime;
    bool datesEnabled = false; // the four date and time fields
};

// The date and time fields, for the focus after a refusal.
enum class DateField { None, StartDate, StartTime, EndDate, EndTime };

// What confirming answers: close, or stay with a message shown and a field to focus.
struct FileCondVerdict {
    bool close = true;
    DateField focus = DateField::None;
    bool selectAll = false; // the focused field's whole text is selected
};

class FileCondForm {
public:
    FileCondForm(FileConditions& conditions, const IClock& clock);

    // Opening: the controls to show first. Without dates yet, both dates become today's from
    // 00:00 to 23:59. The backup of the values from before is taken here.
    FileCondControls Open();

    // The radio button of a date condition was clicked; answers the controls to show.
    FileCondControls ChooseDateCond(int dateCond, const FileCondControls& shown);

    // OK: the controls are read and checked; a refusal has shown its message (632, 651 or
    // 652) and says which field to focus.
    FileCondVerdict Confirm(const FileCondControls& shown);
    // Cancel: every field, the texts included, comes back from the backup.
    void Cancel();

    // The conditions into the controls (first filling in today's dates when there are none),
    // and back.
    FileCondControls Write();
    void Read(const FileCondControls& shown);

private:
    // Sets the range from the day of `startDay` 00:00 to the day of `endDay` 23:59 under
    // `dateCond`, and answers the controls that show it.
    FileCondControls SetDays(int dateCond, int64_t startDay, int64_t endDay);

    FileConditions& conditions_;
    const IClock& clock_;
    FileConditions backup_;
};
