// Whether the Esc key is held down now, read from the X server's key map (wx on GTK 3
// answers only for modifier keys). False without an X display.
#pragma once

bool IsEscapeKeyDown();
