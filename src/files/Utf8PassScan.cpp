/*
 * Chooses the vector width of the line scan: 32 bytes where the processor runs AVX2, asked once
 * and kept in a static, otherwise 16.
 */
#include "files/Utf8PassScan.h"

#include "files/Utf8PassScanAvx2.h"
#include "files/Utf8PassScanLoops.h"
#include "platform/CpuFeatures.h"

int CommonUtf8Lines(const unsigned char* text, int length) {
#if defined(__x86_64__)
    static const bool avx2 = CpuRunsAvx2();
    if (avx2)
        return CommonUtf8LinesAvx2(text, length);
#endif
    return CommonUtf8LinesBy16(text, length);
}

int CommonUtf8LinesBy16(const unsigned char* text, int length) {
    return LineScanner<16>::Scan(text, length);
}
