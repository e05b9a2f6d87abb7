// What a dive tells its front end while it runs, and what it comes to: typed events instead
// of boxes and panes. The search log keeps its lines whatever the front end does with them.
#pragma once

#include "platform/Reason.h"
#include "search/ResultSink.h"

// Something the dive could not search. Texts are CP932 and live for the call only.
struct DiveProblem {
    enum class Kind {
        openFailed, // the document cannot be opened
        readFailed, // its reading failed; the document is left out
        notListed,  // the walk or an archive passed something over (folder, name, member)
    };
    Kind kind = Kind::notListed;
    const char* path = ""; // the program path; for an archive member archive;member
    Reason reason;         // why, as the search log gives it
    // The user is asked what to do (an open failure while file errors are shown); otherwise
    // the answer is skip, whatever the front end says.
    bool question = false;
};

enum class ProblemAnswer { skip, retry, stop };

// A string-table message of the dive or its result list (out of memory, the line limit).
struct DiveNotice {
    int id = 0;
    int boxType = 0;     // BoxType bits
    bool beep = false;   // with the information sound
    bool show = false;   // the user is to see it (else it only went to the search log)
    bool logged = false; // the search log has it as a line
};

// Where a running dive is, for a status bar. Texts are CP932 and live for the call only.
struct DiveProgress {
    enum class Kind {
        started,  // text: the keyword, or the file types of a dive without keyword
        folder,   // text: the folder the walk enters
        document, // text: the document looked at (a member: its chain of names)
        ended,    // text: the end report; what the options ask of the end
    };
    Kind kind = Kind::started;
    const char* text = "";
    bool beep = false;  // ended: with the sound (fSound)
    bool toTop = false; // ended: the main window becomes the active window (fToTopWin)
};

// How a run ended.
struct DiveOutcome {
    enum class End { notStarted, completed, stopped };
    End end = End::notStarted;
    ResultCounts counts; // what the result list holds at the end

    bool Started() const { return end != End::notStarted; }
    bool Completed() const { return end == End::completed; }
};

class IDiveObserver {
public:
    virtual ~IDiveObserver() = default;
    // After the search log got the problem's line (an open failure's line comes once the
    // answer is skip or stop).
    virtual ProblemAnswer OnProblem(const DiveProblem& problem) = 0;
    virtual void OnNotice(const DiveNotice& notice) = 0;
    virtual void OnProgress(const DiveProgress& progress) = 0;
};
