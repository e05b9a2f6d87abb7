/*
 * Collects what a dive could not search and the notices it logged, then names them on stderr when
 * asked. The observer calls add lines while the dive runs; StartDive must empty them before the
 * next dive, or Report would name old problems again.
 */
#include "cli/DiveReport.h"

#include "cli/CliMessages.h"
#include "cli/ConsolePorts.h"
#include "cli/DiveArguments.h"
#include "cli/ProblemText.h"
#include "cli/TerminalText.h"
#include "core/text/CDString.h"
#include "core/text/StringTable.h"
#include "files/archives/ArchiveLog.h"

#include <cstdio>

ProblemAnswer CDiveReport::OnProblem(const DiveProblem& problem) {
    // A question is printed at once, yet the problem is still recorded for the final report.
    if (problem.question)
        ports_.Print(Reason(IDS_FILE_OPEN_ERROR).Add(problem.path));
    lines_.push_back({true, problem.kind, problem.path, problem.reason});
    return ProblemAnswer::skip;
}

void CDiveReport::OnNotice(const DiveNotice& notice) {
    // Showing and logging are independent: a notice may do both, either or neither.
    if (notice.show)
        ports_.Print(Reason(notice.id));
    // The line limit is said on stderr in the command line's own words.
    if (notice.logged && notice.id != IDS_LIST_LINE_LIMIT)
        lines_.push_back({false, DiveProblem::Kind::notListed, {}, Reason(notice.id)});
}

void CDiveReport::OnProgress(const DiveProgress& progress) {
    enum Pane : int { paneStatus = 0, paneKeyword = 5 };
    if (progress.kind == DiveProgress::Kind::started) {
        ports_.SetPaneText("", paneStatus);
        ports_.SetPaneText(progress.text, paneKeyword);
        return;
    }
    ports_.SetPaneText(progress.text, paneStatus);
}

// A note that the copies went to another extraction folder is said, but nothing was left out
// for it.
int CDiveReport::Report(const DiveArea& area) const {
    int problems = 0;
    for (const Line& line : lines_) {
        // Logged notices count as well as problems; only the extraction folder note adds 0, though
        // it is printed.
        problems += line.problem && IsExtractionFolderNote(line.reason) ? 0 : 1;
        // Inside the area the folder's bytes give way to the shown prefix: for "/srv/docs/" that
        // is 10. Other paths stay whole.
        bool inArea = line.path.compare(0, area.folder.size(), area.folder) == 0;
        std::string text =
            line.problem ? ProblemMessage(line.kind, line.path, line.reason,
                                          inArea ? area.shown : "", inArea ? area.folder.size() : 0)
                         : CliReasonText(line.reason);
        std::fprintf(stderr, "zolvane-dive: %s\n", text.c_str());
    }
    return problems;
}
