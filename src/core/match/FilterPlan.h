// What the vector loops of the candidate filter test, laid out for them. A place q passes
// when its last byte may end a match and, for some alternative (a piece that may end an
// operand, or several such pieces taken together), every check of that alternative holds. The
// vector loop tests only a few chosen bytes of each alternative at once; every place it lets
// through is then checked with all tests one byte at a time.
#pragma once

#include <cstdint>

// How the vector loop tests a byte.
enum FilterTestKind : int {
    ftNone,
    ftEqual,    // one value
    ftEitherOf, // two values
    ftLookUp,   // any set, by nibbles
};

struct FilterByteTest {
    int distance = 0; // the byte tested is buf[q - distance]
    // A set of one or two bytes can be compared value by value (nValues 0: too many).
    int nValues = 0;
    uint8_t values[2] = {};
    // Any set can be looked up by nibbles: a byte may be in it when
    // lowNibbleBuckets[byte & 15] & highNibbleBuckets[byte >> 4] is not 0 (only bits 0 to 6
    // are used). This is exact for sets with up to seven different rows of low nibbles
    // under their high nibbles; larger ones let some other bytes through as well.
    uint8_t lowNibbleBuckets[16] = {};
    uint8_t highNibbleBuckets[16] = {};
};

struct FilterCheck {
    int distance = 0;
    uint64_t bits[4] = {}; // the set of bytes that may stand there
};

struct FilterAlternative {
    static constexpr int kMaxTests = 3;
    static constexpr int kMaxChecks = 12;

    // For the vector loop, in the order of FilterPlan::kinds.
    FilterByteTest tests[kMaxTests];
    int nTests = 0;
    FilterCheck checks[kMaxChecks]; // for the check of each place it lets through
    int nChecks = 0;
};

struct FilterPlan {
    static constexpr int kMaxAlternatives = 2;

    FilterAlternative alternatives[kMaxAlternatives];
    int nAlternatives = 0;
    // How the vector loop makes each test, the same in every alternative: an alternative
    // with fewer tests repeats one, and a test may be made in a kind that allows more
    // values than it has (ftNone ends the row).
    int kinds[FilterAlternative::kMaxTests] = {};
    uint64_t endBytes[4] = {}; // bytes with a shift of 0
    int lookBack = 0;          // the largest distance any check reaches back
};

inline bool PlanHasByte(const uint64_t* bits, unsigned char byte) {
    return (bits[byte >> 6] >> (byte & 63)) & 1;
}

// Whether place q passes every check of some alternative; a check that would reach before
// the buffer passes.
inline bool PlanAccepts(const FilterPlan& plan, const unsigned char* buf, int q) {
    if (!PlanHasByte(plan.endBytes, buf[q]))
        return false;
    for (int a = 0; a < plan.nAlternatives; ++a) {
        const FilterAlternative& alternative = plan.alternatives[a];
        bool passes = true;
        for (int c = 0; c < alternative.nChecks && passes; ++c) {
            const FilterCheck& check = alternative.checks[c];
            passes = q < check.distance || PlanHasByte(check.bits, buf[q - check.distance]);
        }
        if (passes)
            return true;
    }
    return false;
}
