// Files dragged between the result list and other programs, without a toolkit: what the find
// settings take from files dropped on the window, and which file a row hands out.
#pragma once

#include "core/text/CDString.h"

#include <vector>

class CFindList;
class FindSpec;

// Dropped files (full paths, in drop order) become the dive's file type, their names joined
// by ";", and the folder of the last one goes to the front of the area history, where the
// find dialog shows it. Names keep their case: on disk it tells files apart. False, with
// nothing changed, when no file was dropped.
bool TakeDroppedFiles(FindSpec& findSpec, const std::vector<CDString>& paths);

// The file behind the selected row for a drag into another program: with `control` the last
// real document of an archive member, without it the innermost copy. Empty when no row is
// selected or the row is a folder's (nothing is dragged), or when the path cannot be found
// (`failed` is then set).
CDString DraggedPath(CFindList& list, bool control, bool& failed);
