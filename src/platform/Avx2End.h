// Ends the region platform/Avx2Begin.h opened.
// No include guard: each use closes one region.
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
