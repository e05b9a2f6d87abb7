/*
 * Keeps the installed key state and hands it out, or one with no key down while none is.
 */
#include "platform/KeyState.h"

#include "platform/InstalledService.h"

namespace {

class NoKeysDown : public IKeyState {
public:
    bool IsDown(Key) override { return false; }
};

InstalledService<IKeyState, NoKeysDown> keyState;

} // namespace

IKeyState* InstallKeyState(IKeyState* keys) { return keyState.Install(keys); }

IKeyState& KeyState() { return keyState.Get(); }
