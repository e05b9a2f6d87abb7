#include "search/DiveWindow.h"

namespace {

class NoWindow : public IDiveWindow {
public:
    void RestoreFromIcon() override {}
    void ActivateMainWindow() override {}
    void UpdateResultList() override {}
    CDString DocumentPath() override { return CDString(); }
};

NoWindow noWindow;
IDiveWindow* installed = nullptr;

} // namespace

IDiveWindow* InstallDiveWindow(IDiveWindow* window) {
    IDiveWindow* previous = installed;
    installed = window;
    return previous;
}

IDiveWindow& DiveWindow() { return installed ? *installed : noWindow; }
