/*
 * Makes a fresh keyword matcher for each preparation and owns it alone, so a pointer got from
 * Matcher() is dead after the next PrepareMatcher.
 */
#include "search/MatcherHolder.h"

#include "core/match/KeywordMatcher.h"
#include "search/FindSpec.h"
#include "settings/Options.h"

#include <new>

CMatcherHolder::CMatcherHolder() = default;

CMatcherHolder::~CMatcherHolder() = default;

int CMatcherHolder::PrepareMatcher(FindSpec& findSpec, COuterExpr* compiled) {
    matcher_.reset(); // the old matcher's pieces go before the new ones are made
    try {
        MatcherSetup setup;
        setup.strKeyword = findSpec.MatchingKeyword();
        setup.fMetaChars = findSpec.fMetaChars;
        setup.method = findSpec.methods.GetCurrent();
        setup.pMetaChars = &Options().metaChars;
        setup.pExpr = compiled;
        matcher_ = std::make_unique<CKeywordMatcher>();
        return matcher_->Prepare(setup);
    } catch (const std::bad_alloc&) {
        // Drops a half-prepared matcher, so Matcher() answers null after running out of memory.
        matcher_.reset();
        return 0;
    }
}
