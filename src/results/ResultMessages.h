// String-table numbers of the result list's messages.
#pragma once

enum ResultMessage : int {
    kMsgListMemory = 629,    // the list has no room for more entries
    kMsgNoApplication = 630, // no program could be started for a result
    kMsgStopped = 638,       // the work was interrupted
    kMsgMaxLines = 654,      // the list reached the row limit
};
