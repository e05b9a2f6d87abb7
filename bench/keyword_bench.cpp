// Compiling long keyword expressions: the cost should grow with the keyword's length, not
// with its square. The argument is the number of operands, written as separate words and
// joined without spaces.
#include "core/keyword/KeywordReferences.h"
#include "core/keyword/MetaCharSet.h"
#include "core/keyword/OuterExpr.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

std::string Keyword(int operands, const char* join) {
    std::string keyword;
    for (int i = 0; i < operands; ++i)
        keyword += std::string("hello") + join;
    return keyword + "x";
}

void Compile(benchmark::State& state, const char* join) {
    const CDString keyword(Keyword(static_cast<int>(state.range(0)), join).c_str());
    CMetaCharSet metaChars;
    CNoKeywords store;
    COuterExpr expr;
    for (auto _ : state)
        benchmark::DoNotOptimize(expr.CompileKeyword(keyword, metaChars, store));
    state.SetComplexityN(state.range(0));
}

void BM_CompileSeparateWords(benchmark::State& state) {
    Compile(state, "&& ");
}
void BM_CompileOneWord(benchmark::State& state) {
    Compile(state, "&&");
}

BENCHMARK(BM_CompileSeparateWords)->RangeMultiplier(4)->Range(1000, 64000)->Complexity();
BENCHMARK(BM_CompileOneWord)->RangeMultiplier(4)->Range(1000, 64000)->Complexity();

} // namespace

BENCHMARK_MAIN();
