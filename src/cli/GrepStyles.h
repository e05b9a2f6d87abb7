// What each way of writing hit lines implies for the rest of the format, as grep and rg do:
// --vimgrep always names path, line and column; -o and --vimgrep print no context lines;
// JSON carries its own fields, without colours and in UTF-8.
#pragma once

#include "cli/GrepPrinter.h"

GrepFormat WithStyleRules(GrepFormat format);
