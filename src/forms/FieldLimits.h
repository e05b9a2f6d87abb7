// Limits the dialogs put on what is typed into their fields, checked when a dialog or page
// reads its controls. Limits count CP932 bytes, as the program's records do.
#pragma once

#include "core/text/CDString.h"

// True when `text` holds at most `maxBytes` bytes; otherwise the user is told the limit
// ("Please enter no more than 256 characters.") and the answer is false.
bool CheckMaxBytes(const CDString& text, int maxBytes);
