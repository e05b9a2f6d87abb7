// The cancellation check that every loop of a dive runs between documents, folder entries
// and blocks. It is also the one place where a running dive lets the user interface breathe.
#pragma once

class CStopToken;

// True when the running dive must stop. Handles at most one queued message, so Esc and the
// stop command reach the dive however long a document or a folder takes; Esc asks the dive
// to stop through `stop`.
bool CheckCancel(CStopToken& stop);
