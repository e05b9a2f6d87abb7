// The vector loops of the candidate filter (x86-64 only). Each answers the first place in
// [pos, limit) that passes `plan`, or limit; buf[limit - 1] is the last byte it reads.
#pragma once

#include "core/match/FilterPlan.h"

#if defined(__x86_64__)
#define ZOLVANE_FILTER_KERNELS 1

// SSE2 is part of every x86-64 processor; it only compares, it looks nothing up.
int FilterNextSse2(const FilterPlan& plan, const unsigned char* buf, int pos, int limit);
// Only where the processor runs AVX2 (CpuRunsAvx2 in platform/CpuFeatures.h).
int FilterNextAvx2(const FilterPlan& plan, const unsigned char* buf, int pos, int limit);
#endif
