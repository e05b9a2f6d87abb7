// The matcher's scan over a 64 MB Shift-JIS document held in memory, read in 100 KB blocks
// without copying, for the common kinds of keyword; next to memchr for a byte that never
// occurs and memmem for the ASCII keyword over the same bytes, the floor and the plain
// byte search a scan is measured against. Each keyword runs with the shift table alone
// (Table), with the candidate filter the processor's best kernel gives (Filter) and with
// the SSE2 kernel every x86-64 processor has (Sse2); a kernel that cannot take the keyword
// is reported as skipped.
#include "core/keyword/KeywordReferences.h"
#include "core/keyword/MetaCharSet.h"
#include "core/keyword/OuterExpr.h"
#include "core/match/CandidateFilter.h"
#include "core/match/KeywordMatcher.h"
#include "core/match/ScanTarget.h"
#include "platform/Cp932.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

constexpr std::size_t kDocumentSize = 64u * 1024 * 1024;
constexpr int kBufSize = 100 * 1024; // the default read size
constexpr int kOverlap = 256;

std::string ToSjis(const char* utf8) {
    std::string out;
    if (!Utf8ToCp932(utf8, out))
        std::abort();
    return out;
}

void AppendDoubleByte(std::string& text, unsigned int code) {
    text += static_cast<char>(code >> 8);
    text += static_cast<char>(code & 0xFF);
}

// Japanese prose with some ASCII words, CR LF line ends, and the two keywords planted about
// every 64 KB so that hits are rare, as in a real search.
std::string MakeDocument() {
    std::mt19937 random(64);
    const char* words[] = {"search", "the", "file", "index", "result", "Zolvane", "line", "block"};
    const std::string ascii = "searcher";
    const std::string japanese = ToSjis("検索");
    std::string text;
    text.reserve(kDocumentSize + 64);
    std::size_t nextPlant = 65536;
    int column = 0;
    while (text.size() < kDocumentSize) {
        unsigned int pick = random() % 100;
        if (pick < 40) {
            AppendDoubleByte(text, 0x829F + random() % (0x82F1 - 0x829F + 1)); // hiragana
        } else if (pick < 70) {
            unsigned int trail = 0x40 + random() % 188;
            AppendDoubleByte(text, (0x89 + random() % 15) << 8 |
                                       (trail >= 0x7F ? trail + 1 : trail)); // kanji
        } else if (pick < 82) {
            AppendDoubleByte(text, 0x8340 + random() % 0x3F); // katakana
        } else if (pick < 92) {
            text += words[random() % 8];
            text += ' ';
        } else {
            AppendDoubleByte(text, pick < 96 ? 0x8141 : 0x8142); // 、 。
        }
        if (text.size() >= nextPlant) {
            text += random() % 2 ? ascii : japanese;
            nextPlant += 65536;
        }
        if (++column >= 40) {
            text += "\r\n";
            column = 0;
        }
    }
    text.resize(kDocumentSize);
    return text;
}

std::string& Document() {
    static std::string document = MakeDocument();
    return document;
}

// Reads the document in memory as the dive reads a file, but lets the buffer point into the
// document instead of copying; the byte after each block is set to 0 while it is scanned.
class CInPlaceTarget : public IScanTarget {
public:
    explicit CInPlaceTarget(std::string& document) : document_(document) {
        state_.bufSize = kBufSize;
    }

    int ReadBlock() override {
        RestoreTerminator();
        if (state_.count > 0) {
            if (state_.count < state_.bufSize - 1)
                return 0;
            state_.scanStart = kOverlap;
            state_.blockPos += state_.count - kOverlap;
        }
        int64_t left = static_cast<int64_t>(document_.size()) - state_.blockPos;
        state_.count = static_cast<int>(std::min<int64_t>(left, state_.bufSize - 1));
        if (state_.count <= 0)
            return 0;
        state_.buffer = reinterpret_cast<unsigned char*>(document_.data()) + state_.blockPos;
        saved_ = state_.buffer[state_.count];
        state_.buffer[state_.count] = 0;
        return state_.count;
    }
    const BlockState& Block() const override { return state_; }
    bool CheckCancel() override { return false; }
    bool AddFileHit(int) override { return true; }
    bool AddLineHit(int64_t, const unsigned char*, int) override {
        ++hits;
        return true;
    }
    void ReleaseHeldLine(int64_t) override {}
    bool CommitPending(int) override { return true; }
    ~CInPlaceTarget() override { RestoreTerminator(); }

    int64_t hits = 0;

private:
    void RestoreTerminator() {
        if (state_.buffer && state_.count > 0)
            state_.buffer[state_.count] = saved_;
    }

    std::string& document_;
    BlockState state_;
    unsigned char saved_ = 0;
};

// `fuzzy`: the method ファジー, which ignores case, width, spaces and line breaks.
SearchMethod Method(bool noCase, bool fuzzy) {
    SearchMethod method;
    method.chKind = '1';
    method.fNoCase = noCase || fuzzy;
    method.fNoWidth = fuzzy;
    method.fNoSpace = fuzzy;
    method.fNoLineBreak = fuzzy;
    return method;
}

enum Scan { scanTable, scanFilter, scanSse2 };

void RunMatcher(benchmark::State& state, Scan scan, const char* keyword, bool noCase, bool fuzzy,
                bool expression) {
    std::string& document = Document();
    CMetaCharSet metaChars;
    CNoKeywords store;
    COuterExpr expr;
    MatcherSetup setup;
    setup.strKeyword = ToSjis(keyword).c_str();
    setup.method = Method(noCase, fuzzy);
    setup.fMetaChars = expression;
    setup.pMetaChars = &metaChars;
    if (expression) {
        if (expr.CompileKeyword(setup.strKeyword, metaChars, store) != 1)
            std::abort();
        setup.pExpr = &expr;
    }
    CKeywordMatcher matcher;
    if (matcher.Prepare(setup) != 1)
        std::abort();
    bool ready = scan == scanTable  ? matcher.Filter().UseKernel(fkTableSkip)
                 : scan == scanSse2 ? matcher.Filter().UseKernel(fkSse2)
                                    : matcher.Filter().Kernel() != fkTableSkip;
    if (!ready) {
        state.SkipWithError("the kernel cannot take this keyword");
        return;
    }
    int64_t hits = 0;
    for (auto _ : state) {
        CInPlaceTarget target(document);
        if (matcher.SearchDocument(target) != 1)
            std::abort();
        hits = target.hits;
    }
    state.counters["hits"] = static_cast<double>(hits);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(document.size()));
}

void BM_Memchr_AbsentByte(benchmark::State& state) {
    const std::string& document = Document();
    for (auto _ : state)
        benchmark::DoNotOptimize(std::memchr(document.data(), 0x01, document.size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(document.size()));
}

void BM_Memmem_Ascii8(benchmark::State& state) {
    const std::string& document = Document();
    const char* needle = "searcher";
    int64_t hits = 0;
    for (auto _ : state) {
        hits = 0;
        const char* at = document.data();
        const char* end = document.data() + document.size();
        while (const void* found = memmem(at, static_cast<std::size_t>(end - at), needle, 8)) {
            ++hits;
            at = static_cast<const char*>(found) + 1;
        }
    }
    state.counters["hits"] = static_cast<double>(hits);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(document.size()));
}

} // namespace

BENCHMARK(BM_Memchr_AbsentByte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memmem_Ascii8)->Unit(benchmark::kMillisecond);
#define MATCHER_ROWS(name, ...)                                                                    \
    BENCHMARK_CAPTURE(RunMatcher, name##_Table, scanTable, __VA_ARGS__)                            \
        ->Unit(benchmark::kMillisecond);                                                           \
    BENCHMARK_CAPTURE(RunMatcher, name##_Filter, scanFilter, __VA_ARGS__)                          \
        ->Unit(benchmark::kMillisecond);                                                           \
    BENCHMARK_CAPTURE(RunMatcher, name##_Sse2, scanSse2, __VA_ARGS__)->Unit(benchmark::kMillisecond)

MATCHER_ROWS(Ascii8, "searcher", false, false, false);
MATCHER_ROWS(Japanese2, "検索", false, false, false);
MATCHER_ROWS(Ascii8NoCase, "Searcher", true, false, false);
MATCHER_ROWS(Japanese2Fuzzy, "検索", false, true, false);
MATCHER_ROWS(Ascii8Fuzzy, "searcher", false, true, false);
MATCHER_ROWS(TwoOperandExpression, "searcher && 検索", false, false, true);

BENCHMARK_MAIN();
