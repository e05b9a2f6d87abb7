// How many threads a dive starts when the settings leave it to the program.
#pragma once

// The processors this process may run on (its affinity mask), at least 1.
int UsableProcessors();

// One thread per usable processor, at most kMaxDefaultThreads: beyond that more workers
// only wait for the one reading the results in order.
constexpr int kMaxDefaultThreads = 16;
int DefaultThreadCount(int usableProcessors);
