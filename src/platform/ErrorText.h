// The system's text for an errno value as program text (CP932). The C library gives it in
// the user's language and the locale's encoding (UTF-8 in the desktop program, whose toolkit
// takes the user's locale).
#pragma once

#include <string>

std::string SystemErrorText(int error);
