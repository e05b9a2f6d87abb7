// What the X server's screen holds in a rectangle, read straight from the server. (A
// wxScreenDC blit in GTK 3 keeps answering the first picture it took in a process.)
#pragma once

#include <wx/image.h>

wxImage CaptureScreen(const wxRect& rect);
