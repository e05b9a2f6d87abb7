// The cancellation check that every loop of a dive runs between documents, folder entries
// and blocks. It is also the one place where a running dive lets the user interface breathe.
#pragma once

// True when the running dive must stop. Handles at most one queued message, so Esc and the
// stop command reach the dive however long a document or a folder takes.
bool CheckCancel();
