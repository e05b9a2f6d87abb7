// The program's icon, drawn in code: a magnifier over a page.
#pragma once

#include <wx/icon.h>

wxIcon DrawAppIcon();
