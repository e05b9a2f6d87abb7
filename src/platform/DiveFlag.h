// The application's dive flag.
#pragma once

// 1 from the dive command until the dive has ended. Clearing it cancels a running dive:
// every loop of the engine stops at its next cancel check.
extern bool bDiving;
