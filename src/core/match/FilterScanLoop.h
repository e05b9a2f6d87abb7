// The candidate filter's loop over one block, written once for every vector width. Only
// the files of the vector kernels include it, each with its own vector type, which is why
// it lives in an unnamed namespace: every kernel gets its own copy, compiled for the
// instruction set of that kernel alone. It defines no function outside that namespace, so
// that nothing compiled for one instruction set can stand in for code of another.
#pragma once

#include "core/match/FilterPlan.h"

#include <utility>

namespace {

// Vec provides: V, Bits (an unsigned integer of kWidth bits), kWidth, kLooksUp (whether
// it can test by nibbles), Load, Broadcast, And, Or, Zero, Mask (one bit per lane),
// Equal, EitherOf and, with kLooksUp, Rows and LookedUp; each test answers all ones in
// the lanes whose byte passes it.
template <typename Vec> struct FilterScanLoop {
    using V = typename Vec::V;

    // The first place in [pos, limit) that passes the plan, or limit.
    static int Next(const FilterPlan& plan, const unsigned char* buf, int pos, int limit) {
        for (; pos < limit && pos < plan.lookBack; ++pos) {
            if (PlanAccepts(plan, buf, pos))
                return pos;
        }
        RunFn run = kRuns[plan.nAlternatives - 1].runs[ShapeOf(plan.kinds)];
        int found = run(plan, buf, pos, limit);
        if (found < limit)
            return found;
        for (; pos < limit; ++pos) {
            if (PlanAccepts(plan, buf, pos))
                return pos;
        }
        return limit;
    }

private:
    using RunFn = int (*)(const FilterPlan&, const unsigned char*, int&, int);

    // A loop is made for every number of alternatives and every row of test kinds, so
    // that it holds all its tests in registers and knows each test's kind.
    static constexpr int kShapes = 64;
    static constexpr int ShapeOf(const int* kinds) {
        return kinds[0] * 16 + kinds[1] * 4 + kinds[2];
    }
    static constexpr int KindAt(int shape, int test) { return shape >> (4 - 2 * test) & 3; }

    // Tests come in order of their kind; a row ends at the first missing test.
    static constexpr bool Valid(int shape) {
        int kinds[FilterAlternative::kMaxTests] = {KindAt(shape, 0), KindAt(shape, 1),
                                                   KindAt(shape, 2)};
        if (kinds[0] == ftNone || (kinds[1] == ftNone && kinds[2] != ftNone))
            return false;
        for (int t = 0; t < FilterAlternative::kMaxTests; ++t) {
            if (kinds[t] == ftLookUp && !Vec::kLooksUp)
                return false;
            if (t > 0 && kinds[t] != ftNone && kinds[t] < kinds[t - 1])
                return false;
        }
        return true;
    }

    template <int kAlternatives, int kShape> static constexpr RunFn RunOf() {
        if constexpr (Valid(kShape))
            return &Run<kAlternatives, kShape>;
        else
            return nullptr;
    }

    struct RunTable {
        RunFn runs[kShapes];
    };

    template <int kAlternatives, int... kShape>
    static constexpr RunTable RunsFor(std::integer_sequence<int, kShape...>) {
        return {{RunOf<kAlternatives, kShape>()...}};
    }

    static_assert(FilterPlan::kMaxAlternatives == 2);
    static constexpr RunTable kRuns[FilterPlan::kMaxAlternatives] = {
        RunsFor<1>(std::make_integer_sequence<int, kShapes>()),
        RunsFor<2>(std::make_integer_sequence<int, kShapes>()),
    };

    // Looks at 2 * kWidth places at a time from pos while they lie below limit (two vectors
    // a round, so that the loads of one overlap the tests of the other); leaves pos at the
    // first place it did not look at when it finds nothing.
    template <int kAlternatives, int kShape>
    static int Run(const FilterPlan& plan, const unsigned char* buf, int& pos, int limit) {
        constexpr int kTests = KindAt(kShape, 1) == ftNone   ? 1
                               : KindAt(kShape, 2) == ftNone ? 2
                                                             : 3;
        V first[kAlternatives][kTests];
        V second[kAlternatives][kTests];
        int distance[kAlternatives][kTests];
        for (int a = 0; a < kAlternatives; ++a) {
            for (int t = 0; t < kTests; ++t) {
                const FilterByteTest& test = plan.alternatives[a].tests[t];
                distance[a][t] = test.distance;
                if constexpr (Vec::kLooksUp) {
                    if (KindAt(kShape, t) == ftLookUp) {
                        first[a][t] = Vec::Rows(test.lowNibbleBuckets);
                        second[a][t] = Vec::Rows(test.highNibbleBuckets);
                        continue;
                    }
                }
                first[a][t] = Vec::Broadcast(test.values[0]);
                second[a][t] = Vec::Broadcast(test.values[test.nValues > 1 ? 1 : 0]);
            }
        }
        int at = pos;
        for (; at + 2 * Vec::kWidth <= limit; at += 2 * Vec::kWidth) {
            uint64_t mask = Vec::Mask(Passing<kAlternatives, kShape, kTests>(first, second,
                                                                             distance, buf + at)) |
                            static_cast<uint64_t>(Vec::Mask(Passing<kAlternatives, kShape, kTests>(
                                first, second, distance, buf + at + Vec::kWidth)))
                                << Vec::kWidth;
            for (; mask != 0; mask &= mask - 1) {
                int q = at + __builtin_ctzll(mask);
                if (PlanAccepts(plan, buf, q))
                    return q;
            }
        }
        pos = at;
        return limit;
    }

    // All ones in the lanes of the places from `end` on that pass the tests of some
    // alternative.
    template <int kAlternatives, int kShape, int kTests>
    static V Passing(const V (&first)[kAlternatives][kTests],
                     const V (&second)[kAlternatives][kTests],
                     const int (&distance)[kAlternatives][kTests], const unsigned char* end) {
        V any = Vec::Zero();
#pragma GCC unroll 2
        for (int a = 0; a < kAlternatives; ++a) {
            V all = Passes<KindAt(kShape, 0)>(first[a][0], second[a][0],
                                              Vec::Load(end - distance[a][0]));
            if constexpr (kTests > 1)
                all = Vec::And(all, Passes<KindAt(kShape, 1)>(first[a][1], second[a][1],
                                                              Vec::Load(end - distance[a][1])));
            if constexpr (kTests > 2)
                all = Vec::And(all, Passes<KindAt(kShape, 2)>(first[a][2], second[a][2],
                                                              Vec::Load(end - distance[a][2])));
            any = Vec::Or(any, all);
        }
        return any;
    }

    template <int kKind> static V Passes(V first, V second, V data) {
        if constexpr (kKind == ftEqual)
            return Vec::Equal(first, data);
        else if constexpr (kKind == ftEitherOf)
            return Vec::EitherOf(first, second, data);
        else
            return Vec::LookedUp(first, second, data);
    }
};

} // namespace
