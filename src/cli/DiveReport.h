// The command line's answers to a dive's events: what a box would ask or show is printed at
// once and answered as a user who wants the dive to go on would; what could not be searched,
// and every notice the search log kept, is named once the dive is over.
#pragma once

#include "search/DiveEvents.h"

#include <string>
#include <vector>

class CConsolePorts;
struct DiveArea;

class CDiveReport : public IDiveObserver {
public:
    explicit CDiveReport(CConsolePorts& ports) : ports_(ports) {}

    // A new dive: what the last one met is forgotten.
    void StartDive() { lines_.clear(); }
    ProblemAnswer OnProblem(const DiveProblem& problem) override;
    void OnNotice(const DiveNotice& notice) override;
    // Where the dive is goes to the progress line, as the status panes of the desktop show it.
    void OnProgress(const DiveProgress& progress) override;
    // Names on stderr what the last dive met, in its order, its paths as the hits' paths are
    // printed ("PATH: reason", as the grep family does). Answers how many it named.
    int Report(const DiveArea& area) const;

private:
    struct Line {
        bool problem;
        DiveProblem::Kind kind;
        std::string path; // CP932
        Reason reason;    // why, or the notice
    };

    CConsolePorts& ports_;
    std::vector<Line> lines_;
};
