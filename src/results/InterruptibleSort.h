// A stable merge sort of entry indexes that a long run can stop: `stop` is asked before the
// sort starts and again after every kCheckStep element moves.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace interruptible_sort {

constexpr std::size_t kRun = 16;
constexpr std::size_t kCheckStep = 4096;

template <class Before> void InsertionSort(int* first, int* last, Before& before) {
    for (int* next = first + 1; next < last; ++next) {
        int item = *next;
        int* place = next;
        for (; place > first && before(item, place[-1]); --place)
            *place = place[-1];
        *place = item;
    }
}

// Merges the sorted runs [lo, mid) and [mid, hi) of `from` into `to`; the left run wins ties.
template <class Before>
void Merge(const int* from, int* to, std::size_t lo, std::size_t mid, std::size_t hi,
           Before& before) {
    std::size_t left = lo;
    std::size_t right = mid;
    for (std::size_t out = lo; out < hi; ++out) {
        if (left < mid && (right >= hi || !before(from[right], from[left])))
            to[out] = from[left++];
        else
            to[out] = from[right++];
    }
}

} // namespace interruptible_sort

// Sorts `items` so that a comes before b when before(a, b), keeping the order of items that
// tie. `scratch` is working room. False, with `items` in some order, when stop() said so.
template <class Before, class Stop>
bool InterruptibleStableSort(std::vector<int>& items, std::vector<int>& scratch, Before before,
                             Stop stop) {
    using namespace interruptible_sort;
    if (stop())
        return false;
    std::size_t n = items.size();
    std::size_t moved = 0;
    auto checkpoint = [&](std::size_t count) {
        moved += count;
        if (moved < kCheckStep)
            return false;
        moved = 0;
        return stop();
    };
    for (std::size_t lo = 0; lo < n; lo += kRun) {
        std::size_t hi = lo + kRun < n ? lo + kRun : n;
        InsertionSort(items.data() + lo, items.data() + hi, before);
        if (checkpoint(hi - lo))
            return false;
    }
    scratch.resize(n);
    for (std::size_t width = kRun; width < n; width *= 2) {
        for (std::size_t lo = 0; lo < n; lo += 2 * width) {
            std::size_t mid = lo + width < n ? lo + width : n;
            std::size_t hi = lo + 2 * width < n ? lo + 2 * width : n;
            Merge(items.data(), scratch.data(), lo, mid, hi, before);
            if (checkpoint(hi - lo))
                return false;
        }
        items.swap(scratch);
    }
    return true;
}
