/*
 * Holds the window object a dive talks to, falling back on one that ignores requests and reports
 * an untitled document, so callers need no null test.
 */
#include "search/DiveWindow.h"

#include "platform/InstalledService.h"

namespace {

class NoWindow : public IDiveWindow {
public:
    void RestoreFromIcon() override {}
    void ActivateMainWindow() override {}
    void UpdateResultList() override {}
    CDString DocumentPath() override { return CDString(); }
};

InstalledService<IDiveWindow, NoWindow> diveWindow;

} // namespace

IDiveWindow* InstallDiveWindow(IDiveWindow* window) { return diveWindow.Install(window); }

IDiveWindow& DiveWindow() { return diveWindow.Get(); }
