// The search log's line breaks at the border of a text control: the log ends its lines
// with CR LF, a GTK text control with LF alone.
#pragma once

#include "core/text/CDString.h"

#include <string>

// Each CR LF of the log as LF.
std::string LogLinesForControl(const char* log);
// Each LF that no CR stands before as CR LF.
CDString LogLinesFromControl(const std::string& text);
