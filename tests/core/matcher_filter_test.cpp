// The candidate filter changes how fast places are found, never what happens there: every
// kernel must give the same reports, in the same order, with the same CheckCancel calls
// between them, as the shift table alone.
#include "core/match/FilterKernels.h"
#include "matcher_support.h"
#include "platform/CpuFeatures.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

// Everything the matcher tells its target, in order.
class CEventTarget : public CMemoryScanTarget {
public:
    using CMemoryScanTarget::CMemoryScanTarget;

    bool CheckCancel() override {
        events.push_back("cancel?");
        return CMemoryScanTarget::CheckCancel();
    }
    bool AddFileHit(int mode) override {
        events.push_back("file " + std::to_string(mode));
        return CMemoryScanTarget::AddFileHit(mode);
    }
    bool AddLineHit(int64_t filePos, const unsigned char* hit, int mode) override {
        events.push_back("line " + std::to_string(filePos) + " " + std::to_string(mode));
        return CMemoryScanTarget::AddLineHit(filePos, hit, mode);
    }
    void ReleaseHeldLine(int64_t filePos) override {
        events.push_back("release " + std::to_string(filePos));
        CMemoryScanTarget::ReleaseHeldLine(filePos);
    }
    bool CommitPending(int accept) override {
        events.push_back("commit " + std::to_string(accept));
        return CMemoryScanTarget::CommitPending(accept);
    }

    std::vector<std::string> events;
};

std::vector<FilterKernel> VectorKernels() {
    std::vector<FilterKernel> kernels;
    CMatcherRig probe("abc", "", false);
    for (FilterKernel kernel : {fkSse2, fkAvx2}) {
        if (probe.Matcher().Filter().UseKernel(kernel))
            kernels.push_back(kernel);
    }
    return kernels;
}

// The events of one search, the answer of SearchDocument last.
std::vector<std::string> Events(CMatcherRig& rig, const std::string& document, int bufSize) {
    CEventTarget target(document, bufSize);
    int answer = rig.Search(target);
    target.events.push_back("answer " + std::to_string(answer));
    return target.events;
}

// Pieces of keywords and documents (UTF-8): letters in both cases and widths, kana with and
// without voicing marks, kanji, digits and the bytes the options skip; then raw lead and
// trail bytes that form no character with their neighbours.
const char* const kTextFragments[] = {
    "a", "b",  "c",  "A",  "B",  "ａ", "Ｂ", "ｃ", "1",  "１", "ｶ",  "ﾞ", "ﾟ", "ﾊ",  "ガ", "パ",
    "ｳ", "ヴ", "か", "カ", "漢", "字", " ",  "　", "\t", "-",  "・", "_", ".", "\r", "\n", "\r\n",
};
const char* const kRawFragments[] = {"\x81", "\x82", "\x5C", "\x40",
                                     "\xE0", "\x9F", "\xDE", "\xFC"};
// Metacharacters of the standard set, escapes and operators between keywords.
const char* const kMetaFragments[] = {"*",  "?",     "\\n", "\\t", "\\x41", "\\*",  "[",   "]",
                                      "|",  "^",     "[",   "]",   " && ",  " || ", " ! ", " (",
                                      ") ", "\\x0a", "ab",  "cd",  "x",     "*",    "?",   "]"};
const char* const kFlagLetters = "jcwslb";
// With the folds beyond width and case: text they join, and their switches.
const char* const kFoldFragments[] = {"ふ", "フ", "ﾌ",  "ぁ", "ｧ",  "①",  "⑩",  "0",
                                      "Ⅲ",  "I",  "キ", "ロ", "㌔", "ｷ",  "渡", "辺",
                                      "邊", "邉", "(",  "株", ")",  "㈱", "﨑", "崎"};
const char* const kFoldRawFragments[] = {"\xFA\x4C", "\xED\x95"}; // Ⅲ and 﨑 of the other rows
const char* const kFoldFlagLetters = "jcwslbkxvf";

class CaseMaker {
public:
    CaseMaker(unsigned seed, bool folds)
        : random_(seed), flagLetters_(folds ? kFoldFlagLetters : kFlagLetters) {
        for (const char* fragment : kTextFragments)
            text_.push_back(Sjis(fragment));
        for (const char* fragment : kRawFragments)
            text_.push_back(fragment);
        for (const char* fragment : kFoldFragments) {
            if (folds)
                text_.push_back(Sjis(fragment));
        }
        for (const char* fragment : kFoldRawFragments) {
            if (folds)
                text_.push_back(fragment);
        }
    }

    unsigned Below(unsigned limit) { return random_() % limit; }

    std::string Flags() {
        std::string flags;
        for (const char* letter = flagLetters_; *letter; ++letter) {
            if (Below(2))
                flags += *letter;
        }
        if (Below(6) == 0)
            flags += Below(2) ? "/-" : "/・x";
        return flags;
    }

    std::string Keyword(bool meta) {
        std::string keyword;
        unsigned count = 1 + Below(6);
        for (unsigned i = 0; i < count; ++i)
            keyword += meta && Below(3) == 0
                           ? std::string(kMetaFragments[Below(std::size(kMetaFragments))])
                           : Text();
        return keyword;
    }

    // Noise with copies of the keyword's own bytes and of parts of it, so that many places
    // come close to a match.
    std::string Document(const std::string& keyword, std::size_t size) {
        std::string document;
        while (document.size() < size) {
            unsigned pick = Below(10);
            if (pick < 2) {
                document += keyword;
            } else if (pick < 4 && !keyword.empty()) {
                std::size_t from = Below(static_cast<unsigned>(keyword.size()));
                document += keyword.substr(from, 1 + Below(4));
            } else {
                document += Text();
            }
        }
        return document;
    }

private:
    const std::string& Text() { return text_[Below(static_cast<unsigned>(text_.size()))]; }

    std::mt19937 random_;
    const char* flagLetters_;
    std::vector<std::string> text_;
};

void ExpectSameEvents(CMatcherRig& rig, const std::vector<FilterKernel>& kernels,
                      const std::string& document, int bufSize, const std::string& what) {
    CCandidateFilter& filter = rig.Matcher().Filter();
    FilterKernel chosen = filter.Kernel();
    ASSERT_TRUE(filter.UseKernel(fkTableSkip));
    std::vector<std::string> expected = Events(rig, document, bufSize);
    for (FilterKernel kernel : kernels) {
        if (filter.UseKernel(kernel)) {
            ASSERT_EQ(Events(rig, document, bufSize), expected)
                << what << " kernel " << kernel << " buffer " << bufSize;
        }
    }
    filter.UseKernel(chosen);
}

std::string Hex(const std::string& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (unsigned char byte : bytes) {
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
        hex += ' ';
    }
    return hex;
}

struct RandomMode {
    bool meta;  // keywords are expressions
    bool folds; // with the folds beyond width and case
};

class MatcherFilterRandom : public ::testing::TestWithParam<RandomMode> {};

TEST_P(MatcherFilterRandom, EveryKernelReportsWhatTheShiftTableReports) {
    const bool meta = GetParam().meta;
    const bool folds = GetParam().folds;
    const std::vector<FilterKernel> kernels = VectorKernels();
    CaseMaker maker(folds ? (meta ? 2027 : 932) : (meta ? 4711 : 815), folds);
    int filtered = 0;
    const int cases = folds ? 600 : meta ? 1500 : 1000;
    for (int i = 0; i < cases; ++i) {
        std::string flags = maker.Flags();
        std::string keyword = maker.Keyword(meta);
        CMatcherRig rig(keyword, flags, meta);
        if (!rig.Prepared())
            continue;
        filtered += rig.Matcher().Filter().Kernel() != fkTableSkip;
        std::string what = "keyword " + Hex(keyword) + " flags \"" + flags + "\"";
        std::string document = maker.Document(keyword, 200 + maker.Below(2500));
        for (int bufSize : {300, 517, 1024, 100 * 1024})
            ExpectSameEvents(rig, kernels, document, bufSize, what);
        if (i % 50 == 0)
            ExpectSameEvents(rig, kernels, maker.Document(keyword, 150 * 1024), 100 * 1024, what);
        if (HasFatalFailure())
            return;
    }
    // The comparison above means something only when the filter takes part.
    if (!kernels.empty()) {
        EXPECT_GT(filtered, cases / 4);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, MatcherFilterRandom,
                         ::testing::Values(RandomMode{false, false}, RandomMode{true, false},
                                           RandomMode{false, true}, RandomMode{true, true}),
                         [](const ::testing::TestParamInfo<RandomMode>& info) {
                             return std::string(info.param.meta ? "Expression" : "Plain") +
                                    (info.param.folds ? "Folds" : "");
                         });

} // namespace

namespace {

struct HardCase {
    const char* name;
    const char* keyword; // UTF-8
    const char* flags;   // see MethodOf
    bool meta;
    const char* text; // UTF-8, repeated to fill the document
};

// Places whose outcome depends on the way the table reached them.
const HardCase kHardCases[] = {
    // ウ and ・ share their second byte: a match followed by ・ ends there once more.
    {"match may also end in an ignorable character", "bｳ", "jw/・", false,
     "bウ・・ bｳ・ xbウ・・・ "},
    {"end piece shorter than the longest shift", "ab[xy]c", "", true, "abxyc abc ab c xabxyc"},
};

TEST(MatcherFilterCases, EveryKernelReportsWhatTheShiftTableReports) {
    const std::vector<FilterKernel> kernels = VectorKernels();
    for (const HardCase& c : kHardCases) {
        CMatcherRig rig(Sjis(c.keyword), c.flags, c.meta);
        ASSERT_TRUE(rig.Prepared()) << c.name;
        std::string text = Sjis(c.text);
        for (std::size_t pad = 0; pad < 12; ++pad) {
            std::string document(pad, '.');
            while (document.size() < 3000)
                document += text;
            for (int bufSize : {300, 1024, 100 * 1024})
                ExpectSameEvents(rig, kernels, document, bufSize, c.name);
        }
    }
}

TEST(MatcherFilterCases, TheFilterTakesPartInCommonSearches) {
    struct Common {
        const char* keyword;
        const char* flags;
        bool meta;
        bool needsLookUp; // only AVX2 can filter it
    };
    const Common common[] = {
        {"searcher", "j", false, false},
        {"Searcher", "jc", false, false},
        {"検索", "j", false, false},
        {"searcher", "jcwsl", false, true},
        {"searcher && 検索", "j", true, false},
        {"ab[x|y]cd", "j", true, false},
    };
    if (VectorKernels().empty())
        GTEST_SKIP() << "no vector kernel on this processor";
    for (const Common& c : common) {
        CMatcherRig rig(Sjis(c.keyword), c.flags, c.meta);
        ASSERT_TRUE(rig.Prepared()) << c.keyword;
#if defined(ZOLVANE_FILTER_KERNELS)
        if (c.needsLookUp && !CpuRunsAvx2())
            continue;
#endif
        EXPECT_NE(rig.Matcher().Filter().Kernel(), fkTableSkip) << c.keyword << " " << c.flags;
    }
}

TEST(MatcherFilterCases, AnOperandSatisfiedWithNothingFoundLeavesTheTableAlone) {
    CMatcherRig rig("ab || ^cd", "", true);
    ASSERT_TRUE(rig.Prepared());
    EXPECT_EQ(rig.Matcher().Filter().Kernel(), fkTableSkip);
}

} // namespace
