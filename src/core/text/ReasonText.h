// A reason as the search log and the desktop program say it: the string table's texts and
// the words between them, CP932.
#pragma once

#include "platform/Reason.h"

#include <string>

std::string ReasonText(const Reason& reason);

// The search log's line for something not searched: "PATH (REASON)".
std::string ProblemLine(const char* path, const Reason& reason);
