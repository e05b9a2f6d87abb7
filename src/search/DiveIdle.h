// The application's side of a dive: the dive command only requests it (bDiving set, the
// dive prepared); the next idle time runs it and ends it. The GUI and the command line both
// drive a dive through these two functions.
#pragma once

class CDive;
class CMatcherHolder;
class COuterExpr;

// When a dive is requested: prepares the matcher (unless the dive has no keyword), runs the
// dive and ends it with FinishDive. `compiled` is the application's compiled keyword.
// True when a dive ran and completed; false when none was requested, it could not start,
// or it was stopped.
bool RunRequestedDive(CDive& dive, CMatcherHolder& holder, COuterExpr* compiled);

// The common end of every dive and of a dive that cannot start: the dive flag goes down,
// the main window comes back from its icon (fIcon), and the current folder becomes the
// document's folder, or the program's folder for an untitled document.
void FinishDive();
