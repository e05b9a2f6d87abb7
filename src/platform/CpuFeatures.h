// What the processor offers beyond the instruction set the program is built for.
#pragma once

// True when AVX2 instructions may run (always false off x86-64).
bool CpuRunsAvx2();
