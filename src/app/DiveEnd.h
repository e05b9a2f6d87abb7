// The desktop program's end of every dive, and of a dive that cannot start.
#pragma once

// The dive flag goes down, the main window comes back from its icon (fIcon), and the
// current folder becomes the document's folder, or the program's folder for an untitled
// document.
void FinishDive();
