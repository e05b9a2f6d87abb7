// How the desktop program answers a dive's events: an open failure it is asked about is the
// Abort/Retry/Ignore box, a notice to be seen a box after its sound, progress the status
// panes (0 for where the dive is and its end report, 5 for its keyword), and the end its
// sound and the main window brought to the top as the options ask.
#pragma once

#include "search/DiveEvents.h"

class CDiveBoxes : public IDiveObserver {
public:
    ProblemAnswer OnProblem(const DiveProblem& problem) override;
    void OnNotice(const DiveNotice& notice) override;
    void OnProgress(const DiveProgress& progress) override;
};
