/*
 * Picks the vector width for the passable-text scan, 32 bytes where the processor runs AVX2 and 16
 * otherwise; both widths run the same template.
 */
#include "files/Utf8PassScan.h"

#include "files/Utf8PassScanAvx2.h"
#include "files/Utf8PassScanLoops.h"
#include "platform/CpuFeatures.h"

PassableText ScanPassable(const unsigned char* text, int length, int room,
                          const Utf8Sequence* avoided, int nAvoided) {
#if defined(__x86_64__)
    // The processor is asked on the first call only, and later calls reuse the answer.
    static const bool avx2 = CpuRunsAvx2();
    if (avx2)
        return ScanPassableAvx2(text, length, room, avoided, nAvoided);
#endif
    return ScanPassableBy16(text, length, room, avoided, nAvoided);
}

PassableText ScanPassableBy16(const unsigned char* text, int length, int room,
                              const Utf8Sequence* avoided, int nAvoided) {
    return PassScanner<16>::Scan(text, length, room, avoided, nAvoided);
}
