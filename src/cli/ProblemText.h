// A problem the dive met as the command line says it on stderr: "PATH: reason" in the
// language of the messages, with the system's reason for a file that could not be opened
// (the log's text of 661 gives none).
#pragma once

#include "search/DiveEvents.h"

#include <cstddef>
#include <string>

// The problem's path (CP932) has its first `areaLength` bytes (the area folder) printed as
// `shownPrefix`.
std::string ProblemMessage(DiveProblem::Kind kind, const std::string& path, const Reason& reason,
                           const std::string& shownPrefix, std::size_t areaLength);
