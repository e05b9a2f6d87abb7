// Holds the text matcher of the current dive. Every dive with a keyword gets a matcher of its
// own, prepared from the find settings (FindSpec) just before the dive runs; it lives until the
// next dive replaces it or the holder goes.
#pragma once

#include <memory>

class CMatcher;
class COuterExpr;
class FindSpec;

class CMatcherHolder {
public:
    CMatcherHolder();
    ~CMatcherHolder();
    CMatcherHolder(const CMatcherHolder&) = delete;
    CMatcherHolder& operator=(const CMatcherHolder&) = delete;

    // Replaces the matcher by a new one prepared from the keyword, the switches and the
    // current search method of `findSpec`, the live metacharacter set and `compiled`, the
    // application's compiled keyword (used when the keyword has metacharacters). Answers the
    // preparation's answer: 0 when no dive can take place.
    int PrepareMatcher(FindSpec& findSpec, COuterExpr* compiled);

    CMatcher* Matcher() const { return matcher_.get(); }

private:
    std::unique_ptr<CMatcher> matcher_;
};
