// What a dive asks of the main window: the parts of starting and ending a dive that only a
// window can do. The GUI installs its frame; without one (the command line, the tests) the
// requests do nothing and there is no document.
#pragma once

#include "core/CDString.h"

class IDiveWindow {
public:
    virtual ~IDiveWindow() = default;

    // Brings the main window back when it is minimised.
    virtual void RestoreFromIcon() = 0;
    // Makes the main window the active window when it is not.
    virtual void ActivateMainWindow() = 0;
    // Paints whatever of the result list waits to be painted, now.
    virtual void UpdateResultList() = 0;
    // The path of the document (the open tag file); empty for an untitled document.
    virtual CDString DocumentPath() = 0;
};

// Installs the main window's services (null for none); answers the ones before.
IDiveWindow* InstallDiveWindow(IDiveWindow* window);
IDiveWindow& DiveWindow();
