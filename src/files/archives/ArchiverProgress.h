// The archiver's progress step, run between the blocks of an extraction: the front end
// handles one queued message. An Esc key press stops the extraction (and the archive cursor
// then the dive); a close request is dropped; anything else is dispatched.
#pragma once

// True when the extraction must stop.
bool ArchiverProgressStep();
