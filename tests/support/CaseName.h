// Readable names for the cases of value-parameterised tests: the case's own text with
// everything but ASCII letters and digits turned into '_', after the case's index so that
// names stay unique (gtest allows only [A-Za-z0-9_] in them). A long text is cut, so that
// a case of 2,000 brackets does not make every line of the test log 4,000 columns wide.
#pragma once

#include <gtest/gtest.h>
#include <string>

constexpr std::size_t kMaxCaseName = 40;
std::string CaseName(std::size_t index, const std::string& text);

// The generator for cases whose text is their `keyword` member.
struct ByKeyword {
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return CaseName(info.index, info.param.keyword);
    }
};
