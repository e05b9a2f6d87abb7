// Readable names for the cases of value-parameterised tests: the case's own text with
// everything but ASCII letters and digits turned into '_', after the case's index so that
// names stay unique (gtest allows only [A-Za-z0-9_] in them).
#pragma once

#include <gtest/gtest.h>
#include <string>

std::string CaseName(std::size_t index, const std::string& text);

// The generator for cases whose text is their `keyword` member.
struct ByKeyword {
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return CaseName(info.index, info.param.keyword);
    }
};
