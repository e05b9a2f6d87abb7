// The area folder chooser: starts in the given folder (the current folder when none is
// given) and hands back the folder the user confirms, ending in a separator. The folder
// dialog itself is the front end's; it works in disk paths, this side in program paths.
#pragma once

#include "core/text/CDString.h"

#include <string>

class IFolderPicker {
public:
    virtual ~IFolderPicker() = default;
    // Shows the folder dialog with `caption` (CP932), starting in `start` (a disk path; empty:
    // wherever the dialog likes). True with the folder shown when the user confirmed.
    virtual bool Pick(const std::string& start, const char* caption, std::string& chosen) = 0;
};

class FolderChoice {
public:
    // `folder`: where to start; `captionId`: the string-table text of the caption.
    FolderChoice(const CDString& folder, int captionId) : path(folder), captionId_(captionId) {}

    // 1 when a folder was chosen (then in `path`), 0 when the user cancelled (`path` empty).
    // A folder whose name has no CP932 form is refused with a message and the dialog comes
    // back in it.
    int Run(IFolderPicker& picker);

    // The folder to start in: the given one without its trailing separator (a root keeps
    // it), the current folder when none is given.
    static CDString StartFolder(const CDString& folder);

    CDString path;

private:
    int captionId_;
};
