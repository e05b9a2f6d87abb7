// How the desktop program answers a dive's events: an open failure it is asked about is the
// Abort/Retry/Ignore box, a notice to be seen a box after its sound.
#pragma once

#include "search/DiveEvents.h"

class CDiveBoxes : public IDiveObserver {
public:
    ProblemAnswer OnProblem(const DiveProblem& problem) override;
    void OnNotice(const DiveNotice& notice) override;
};
