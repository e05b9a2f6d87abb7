#include "files/Utf8PassScanAvx2.h"

#if defined(__x86_64__)

#include <cstdint>
#include <cstring>

// The scan must come after the start of the AVX2 region.
// clang-format off
#include "platform/Avx2Begin.h"

#include "files/Utf8PassScanLoops.h"
// clang-format on

int CommonUtf8LinesAvx2(const unsigned char* text, int length) {
    return LineScanner<32>::Scan(text, length);
}

#include "platform/Avx2End.h"

#endif
