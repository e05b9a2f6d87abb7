// The desktop program's dive flag.
#pragma once

// True from the dive command until the dive has ended: what the window's commands, the
// drop target and the repaint throttle read. Stopping the dive itself goes through the
// program's stop request.
extern bool bDiving;
