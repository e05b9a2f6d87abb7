// A process told apart from every other one that ever had its id: the boot it runs in, its
// id and the time it started after that boot (from /proc). A stamp names its process for
// as long as the machine runs, so a process id that is used again is not mistaken for it.
#pragma once

#include <string>

// The stamp of this process, e.g. "375c6a76-...-0baf25404cc8-4242-183455".
const std::string& OwnStamp();
// Whether the process a stamp names still runs. A stamp that cannot be read names none.
bool StampedProcessRuns(const std::string& stamp);
// The process id of a stamp; -1 when the stamp cannot be read.
long PidOfStamp(const std::string& stamp);
