// The dive as a front end runs it once the dive command has set it up: the matcher is
// prepared (unless the dive has no keyword) and the dive run with the front end's context.
#pragma once

#include "search/DiveEvents.h"

class CDive;
class CMatcherHolder;
class COuterExpr;
struct DiveContext;

// Prepares the matcher from the dive's find settings and `compiled` (the application's
// compiled keyword) and runs the dive. A matcher that cannot be had (memory) is the
// observer's notice IDS_ACTION_NO_MEMORY, and the dive does not start.
DiveOutcome RunDive(CDive& dive, CMatcherHolder& holder, COuterExpr* compiled,
                    const DiveContext& context);
