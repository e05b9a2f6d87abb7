/*
 * Queries the compiler's CPU-detection builtins, initialising their data before the test.
 */
#include "platform/CpuFeatures.h"

bool CpuRunsAvx2() {
#if defined(__x86_64__)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}
