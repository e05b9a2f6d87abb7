// The dive as a front end runs it once the dive command has set it up: the matcher is
// prepared (unless the dive has no keyword) and the dive run with the front end's context.
#pragma once

class CDive;
class CMatcherHolder;
class COuterExpr;
struct DiveContext;

// Prepares the matcher from the dive's find settings and `compiled` (the application's
// compiled keyword) and runs the dive. True when the dive ran and completed; false when it
// could not start or was stopped.
bool RunDive(CDive& dive, CMatcherHolder& holder, COuterExpr* compiled, const DiveContext& context);
