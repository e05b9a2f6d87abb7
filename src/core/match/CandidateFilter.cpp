#include "core/match/CandidateFilter.h"

#include "core/keyword/KeyPiece.h"
#include "core/match/FilterKernels.h"
#include "core/match/ShiftTable.h"
#include "platform/CpuFeatures.h"

#include <algorithm>
#include <cstring>

namespace {

// A rough share of each byte value in the documents searched: Shift-JIS prose with some
// English, CR LF line ends. It only decides which bytes the vector loop tests first.
double TypicalShare(unsigned char byte) {
    static const char kLettersByUse[] = "etaoinshrdlcumwfgypbvkjxqz";
    double trail = byte >= 0x40 && byte != 0x7F ? 0.002 : 0.0;
    if (byte == ' ')
        return 0.04;
    if (byte == '\r' || byte == '\n')
        return 0.01;
    if (byte < 0x20 || byte == 0x7F)
        return 0.0002;
    if (byte >= 'a' && byte <= 'z')
        return 0.012 -
               0.00045 * static_cast<double>(std::strchr(kLettersByUse, byte) - kLettersByUse) +
               trail;
    if (byte < 0x80)
        return 0.001 + trail;
    if (byte == 0x82)
        return 0.06;
    if (byte == 0x81 || byte == 0x83)
        return 0.03;
    if (byte >= 0x88 && byte <= 0x9F)
        return 0.008;
    if (byte >= 0xE0 && byte <= 0xEA)
        return 0.003;
    return trail;
}

double TypicalShare(const ByteSet& set) {
    double share = 0;
    for (int byte = 0; byte < 256; ++byte) {
        if (set.Has(static_cast<unsigned char>(byte)))
            share += TypicalShare(static_cast<unsigned char>(byte));
    }
    return std::min(share, 1.0);
}

// Sets of up to two bytes are compared value by value; only AVX2 can look larger ones up.
FilterTestKind KindFor(const ByteSet& set) {
    int count = set.Count();
    return count == 1 ? ftEqual : count == 2 ? ftEitherOf : ftLookUp;
}

bool KernelCanTest(FilterKernel kernel, const ByteSet& set) {
    return kernel == fkAvx2 || KindFor(set) != ftLookUp;
}

// Buckets of the nibble look-up: the bytes with one high nibble form a row of low
// nibbles, and every different row gets a bucket of its own. Bit 7 is left out, so that a
// byte in some bucket compares greater than 0; rows beyond the seventh share the last
// bucket, which then also lets through some bytes outside the set.
void FillBuckets(const ByteSet& set, FilterByteTest& test) {
    constexpr int kBuckets = 7;
    uint16_t rows[kBuckets] = {};
    int nRows = 0;
    for (int high = 0; high < 16; ++high) {
        uint16_t row = 0;
        for (int low = 0; low < 16; ++low) {
            if (set.Has(static_cast<unsigned char>(high << 4 | low)))
                row |= static_cast<uint16_t>(1 << low);
        }
        if (row == 0)
            continue;
        int bucket = 0;
        while (bucket < nRows && rows[bucket] != row && bucket < kBuckets - 1)
            ++bucket;
        if (bucket == nRows)
            ++nRows;
        rows[bucket] |= row;
        test.highNibbleBuckets[high] = static_cast<uint8_t>(1 << bucket);
    }
    for (int bucket = 0; bucket < nRows; ++bucket) {
        for (int low = 0; low < 16; ++low) {
            if (rows[bucket] >> low & 1)
                test.lowNibbleBuckets[low] |= static_cast<uint8_t>(1 << bucket);
        }
    }
}

FilterByteTest MakeTest(int distance, const ByteSet& set) {
    FilterByteTest test;
    test.distance = distance;
    if (KindFor(set) != ftLookUp) {
        for (int value = 0; value < 256; ++value) {
            if (set.Has(static_cast<unsigned char>(value)))
                test.values[test.nValues++] = static_cast<uint8_t>(value);
        }
    }
    FillBuckets(set, test);
    return test;
}

// What a test costs the vector loop per byte, in units of a comparison with one value (its
// vector operations: one comparison and the AND that joins it to the others, against four
// for two values and eight for a look-up), and what a place costs that the tests let
// through, in the same units (its check, and the return to the loop).
double TestCost(FilterTestKind kind) {
    return kind == ftEqual ? 1.0 : kind == ftEitherOf ? 2.0 : 4.0;
}
constexpr double kPassingPlaceCost = 800.0;

struct Choice {
    int distance;
    double share; // of the places that pass the test
    double cost;
};

// The tests that cost least with the places they let through: at most three of them, or
// exactly `count` (as many as there are) when it is not 0.
std::vector<Choice> CheapestTests(const std::vector<Choice>& choices, int count) {
    std::vector<Choice> best;
    double bestCost = 0;
    const int n = static_cast<int>(choices.size());
    count = std::min(count, n);
    auto consider = [&](std::vector<Choice> tests) {
        if (count != 0 && static_cast<int>(tests.size()) != count)
            return;
        double cost = 0;
        double passing = kPassingPlaceCost;
        for (const Choice& test : tests) {
            cost += test.cost;
            passing *= test.share;
        }
        if (best.empty() || cost + passing < bestCost) {
            best = tests;
            bestCost = cost + passing;
        }
    };
    for (int i = 0; i < n; ++i) {
        consider({choices[i]});
        for (int j = i + 1; j < n; ++j) {
            consider({choices[i], choices[j]});
            for (int k = j + 1; k < n; ++k)
                consider({choices[i], choices[j], choices[k]});
        }
    }
    return best;
}

// The places the vector loop lets through have passed its tests, so the check looks at the
// other bytes first, the rarest first, where a place that is no match mostly fails at once.
void OrderChecks(const PieceEndBytes& end, FilterAlternative& alternative) {
    auto tested = [&](const FilterCheck& check) {
        for (int t = 0; t < alternative.nTests; ++t) {
            if (alternative.tests[t].distance == check.distance)
                return true;
        }
        return false;
    };
    auto earlier = [&](const FilterCheck& x, const FilterCheck& y) {
        if (tested(x) != tested(y))
            return tested(y);
        return TypicalShare(end.at[x.distance]) < TypicalShare(end.at[y.distance]);
    };
    std::stable_sort(alternative.checks, alternative.checks + alternative.nChecks, earlier);
}

// Fills the checks of one alternative and picks the tests the vector loop makes, `count`
// of them when it is not 0. False when the kernel has nothing to test.
bool PlanAlternative(FilterKernel kernel, const PieceEndBytes& end, int count,
                     FilterAlternative& alternative, int& lookBack) {
    alternative = FilterAlternative();
    std::vector<Choice> choices;
    for (int d = 0; d < end.known && alternative.nChecks < FilterAlternative::kMaxChecks; ++d) {
        if (end.at[d].Full())
            continue;
        FilterCheck& check = alternative.checks[alternative.nChecks++];
        check.distance = d;
        std::memcpy(check.bits, end.at[d].Words(), sizeof check.bits);
        lookBack = std::max(lookBack, d);
        if (KernelCanTest(kernel, end.at[d]))
            choices.push_back({d, TypicalShare(end.at[d]), TestCost(KindFor(end.at[d]))});
    }
    for (const Choice& choice : CheapestTests(choices, count))
        alternative.tests[alternative.nTests++] =
            MakeTest(choice.distance, end.at[choice.distance]);
    OrderChecks(end, alternative);
    return alternative.nTests > 0;
}

FilterTestKind KindOf(const FilterByteTest& test) {
    return test.nValues == 1 ? ftEqual : test.nValues == 2 ? ftEitherOf : ftLookUp;
}

// Gives every alternative the same row of test kinds: each alternative's tests in the
// order of their kind, each place of the row of a kind that allows at least as many values
// as any test there and before it, and an alternative's first test repeated where it has
// fewer tests.
void EvenOutTests(FilterPlan& plan) {
    int tests = 0;
    for (int a = 0; a < plan.nAlternatives; ++a) {
        FilterAlternative& alternative = plan.alternatives[a];
        std::stable_sort(
            alternative.tests, alternative.tests + alternative.nTests,
            [](const FilterByteTest& x, const FilterByteTest& y) { return KindOf(x) < KindOf(y); });
        for (int t = 0; t < alternative.nTests; ++t)
            plan.kinds[t] = std::max(plan.kinds[t], static_cast<int>(KindOf(alternative.tests[t])));
        tests = std::max(tests, alternative.nTests);
    }
    for (int t = 1; t < tests; ++t)
        plan.kinds[t] = std::max(plan.kinds[t], plan.kinds[t - 1]);
    for (int a = 0; a < plan.nAlternatives; ++a) {
        FilterAlternative& alternative = plan.alternatives[a];
        for (; alternative.nTests < tests; ++alternative.nTests)
            alternative.tests[alternative.nTests] = alternative.tests[0];
    }
}

// More alternatives than the vector loop takes become one that allows what any allows.
PieceEndBytes Merged(const std::vector<PieceEndBytes>& ends) {
    PieceEndBytes merged;
    merged.known = PieceEndBytes::kWindow;
    for (const PieceEndBytes& end : ends) {
        merged.known = std::min(merged.known, end.known);
        for (int d = 0; d < PieceEndBytes::kWindow; ++d)
            merged.at[d].AddAll(end.at[d]);
    }
    return merged;
}

} // namespace

int NextByShiftTable(const CShiftTable& shift, const unsigned char* buf, int pos, int limit) {
    const uint8_t* table = shift.Data();
    while (pos < limit) {
        unsigned int step = table[buf[pos]];
        if (step == 0)
            return pos;
        pos += static_cast<int>(step);
    }
    return pos;
}

void CCandidateFilter::Build(const CShiftTable& shift,
                             const std::vector<const CKeyPiece*>& endPieces,
                             const MatchRules& rules, bool usable) {
    shift_ = &shift;
    kernel_ = fkTableSkip;
    ends_.clear();
    longestShift_ = 0;
    ByteSet canEnd;
    for (int byte = 0; byte < 256; ++byte) {
        longestShift_ =
            std::max(longestShift_, static_cast<int>(shift[static_cast<unsigned char>(byte)]));
        if (shift[static_cast<unsigned char>(byte)] == 0)
            canEnd.Add(static_cast<unsigned char>(byte));
    }
    if (!usable)
        return;
    for (const CKeyPiece* piece : endPieces) {
        PieceEndBytes end = CollectEndBytes(*piece, rules, canEnd);
        if (end.Possible())
            ends_.push_back(end);
    }
    if (ends_.size() > static_cast<std::size_t>(FilterPlan::kMaxAlternatives))
        ends_.assign(1, Merged(ends_));
#if defined(ZOLVANE_FILTER_KERNELS)
    if (!UseKernel(fkAvx2))
        UseKernel(fkSse2);
#endif
}

bool CCandidateFilter::UseKernel(FilterKernel kernel) {
    if (kernel == fkTableSkip) {
        kernel_ = kernel;
        return true;
    }
#if defined(ZOLVANE_FILTER_KERNELS)
    if (kernel == fkAvx2 && !CpuRunsAvx2())
        return false;
    FilterPlan plan;
    if (!PlanFor(kernel, plan))
        return false;
    plan_ = plan;
    kernel_ = kernel;
    return true;
#else
    return false;
#endif
}

bool CCandidateFilter::PlanFor(FilterKernel kernel, FilterPlan& plan) const {
    if (ends_.empty())
        return false;
    const uint8_t* table = shift_->Data();
    for (int byte = 0; byte < 256; ++byte) {
        if (table[byte] == 0)
            plan.endBytes[byte >> 6] |= uint64_t{1} << (byte & 63);
    }
    // Every alternative makes as many tests as the one that needs most.
    int tests = 0;
    for (const PieceEndBytes& end : ends_) {
        FilterAlternative& alternative = plan.alternatives[plan.nAlternatives++];
        if (!PlanAlternative(kernel, end, 0, alternative, plan.lookBack))
            return false;
        tests = std::max(tests, alternative.nTests);
    }
    for (int a = 0; a < plan.nAlternatives; ++a) {
        if (plan.alternatives[a].nTests < tests)
            PlanAlternative(kernel, ends_[static_cast<std::size_t>(a)], tests, plan.alternatives[a],
                            plan.lookBack);
    }
    EvenOutTests(plan);
    return true;
}

int CCandidateFilter::Next(const unsigned char* buf, int pos, int limit,
                           FilterCursor& cursor) const {
    int place;
    if (cursor.uncertain >= pos) {
        place = cursor.uncertain; // no other place lies before it
    } else {
        switch (kernel_) {
#if defined(ZOLVANE_FILTER_KERNELS)
        case fkAvx2:
            place = FilterNextAvx2(plan_, buf, pos, limit);
            break;
        case fkSse2:
            place = FilterNextSse2(plan_, buf, pos, limit);
            break;
#endif
        default:
            return NextByShiftTable(*shift_, buf, pos, limit);
        }
    }
    if (place >= limit || TableReaches(buf, place)) {
        cursor.uncertain = -1;
        return place;
    }
    // The table's own steps decide until the scan has passed the place.
    cursor.uncertain = place;
    return NextByShiftTable(*shift_, buf, pos, limit);
}

// Whether the table, from wherever it stands before `place`, lands on it: no byte within
// reach before it has a shift that leads past it, neither as a step of the skip nor as the
// shift after a mismatch there.
bool CCandidateFilter::TableReaches(const unsigned char* buf, int place) const {
    for (int back = 1; back < longestShift_ && back <= place; ++back) {
        if ((*shift_)[buf[place - back]] > static_cast<unsigned int>(back))
            return false;
    }
    return true;
}
