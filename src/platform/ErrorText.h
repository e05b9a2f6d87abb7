// The system's text for an errno value as program text (CP932). The C library gives it in
// the user's language and the locale's encoding (UTF-8 in the desktop program, whose toolkit
// takes the user's locale).
#pragma once

#include "platform/Reason.h"

#include <string>

std::string SystemErrorText(int error);

// What failed (a text of the string table) on a disk path, and why: the text, the path as
// program text, ": " and the reason.
Reason FailureOn(int what, const std::string& diskPath, const Reason& why);
