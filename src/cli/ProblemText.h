// A problem line of the search log as the command line says it on stderr: "PATH: reason" in
// the language of the messages, with the system's reason for a file that could not be
// opened (the log's text of 661 gives none).
#pragma once

#include <cstddef>
#include <string>

// `logged`: the line as the log holds it (CP932, without its leading space); its path's
// first `areaLength` bytes (the area folder) are printed as `shownPrefix`.
std::string ProblemMessage(const std::string& logged, const std::string& shownPrefix,
                           std::size_t areaLength);
