// The archiver's progress step, run between the blocks of an extraction: the front end
// handles one queued message. An Esc key press stops the dive (bDiving = 0) and the
// extraction; a close request is dropped; anything else is dispatched.
#pragma once

// True when the extraction must stop.
bool ArchiverProgressStep();
