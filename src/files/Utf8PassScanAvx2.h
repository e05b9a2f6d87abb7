// ScanPassable of Utf8PassScan.h thirty-two bytes at a time (x86-64 only, and only where
// CpuRunsAvx2 in platform/CpuFeatures.h says yes).
#pragma once

#include "files/Utf8PassScan.h"

#if defined(__x86_64__)
PassableText ScanPassableAvx2(const unsigned char* text, int length, int room,
                              const Utf8Sequence* avoided, int nAvoided);
#endif
