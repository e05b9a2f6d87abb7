// The one implementation of an interface that a front end or a test installs, and the
// stand-in that serves while none is.
#pragma once

#include <utility>

template <class Interface, class Fallback>
class InstalledService {
public:
    // Installs `service` (null for none); answers the one installed before.
    Interface* Install(Interface* service) { return std::exchange(installed_, service); }
    Interface& Get() { return installed_ ? *installed_ : fallback_; }

private:
    Fallback fallback_;
    Interface* installed_ = nullptr;
};
