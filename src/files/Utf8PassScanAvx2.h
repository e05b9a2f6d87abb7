// CommonUtf8Lines of Utf8PassScan.h thirty-two bytes at a time (x86-64 only, and only where
// CpuRunsAvx2 in platform/CpuFeatures.h says yes).
#pragma once

#include "files/Utf8PassScan.h"

#if defined(__x86_64__)
int CommonUtf8LinesAvx2(const unsigned char* text, int length);
#endif
