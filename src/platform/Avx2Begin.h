// Everything after this header, up to platform/Avx2End.h, may use AVX2: the functions there
// must only run after CpuRunsAvx2 (platform/CpuFeatures.h) said yes. Include every other
// header before it, so that none of their functions is compiled for AVX2.
// No include guard: each use opens one region.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif
