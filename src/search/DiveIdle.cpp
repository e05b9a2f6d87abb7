/*
 * Chooses between two ways into CDive::Run: a dive without keyword goes straight there, while one
 * with a keyword first has the holder prepare its matcher, whose nonzero answer Run receives too.
 */
#include "search/DiveIdle.h"

#include "core/text/StringTable.h"
#include "platform/Ports.h"
#include "search/CDive.h"
#include "search/DiveContext.h"
#include "search/DiveEvents.h"
#include "search/FindSpec.h"
#include "search/MatcherHolder.h"
#include "settings/Options.h"

namespace {

// A matcher that cannot be prepared has run out of memory; the user is told why nothing
// happens.
DiveOutcome RunKeywordDive(CDive& dive, CMatcherHolder& holder, COuterExpr* compiled,
                           const DiveContext& context) {
    int prepared = holder.PrepareMatcher(dive.FindSettings(), compiled);
    if (prepared == 0) {
        // Beep and show are set but logged is not, because no search log line goes with this
        // notice.
        context.observer.OnNotice(
            {IDS_ACTION_NO_MEMORY, BoxType::IconInformation, true, true, false});
        // A default outcome carries End::notStarted, so Started() answers false.
        return DiveOutcome{};
    }
    return dive.Run(context, holder.Matcher(), context.options.iReadSize, prepared);
}

} // namespace

DiveOutcome RunDive(CDive& dive, CMatcherHolder& holder, COuterExpr* compiled,
                    const DiveContext& context) {
    if (dive.FindSettings().fNoKeyword)
        return dive.Run(context, nullptr, 0, 0);
    return RunKeywordDive(dive, holder, compiled, context);
}
