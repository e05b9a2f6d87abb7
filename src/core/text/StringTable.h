// The program's numbered user texts (messages, prompts, captions, status texts), handed out
// as CP932. The table is kept in UTF-8 (strings_ja.inc) and converted once, at first use.
#pragma once

#include "platform/StringIds.h"

// The text of string `id` in CP932; an empty text for an id the table does not hold. The
// pointer stays valid for the whole run.
const char* LoadStringText(int id);
