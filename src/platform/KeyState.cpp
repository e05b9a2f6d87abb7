#include "platform/KeyState.h"

namespace {

class NoKeysDown : public IKeyState {
public:
    bool IsDown(Key) override { return false; }
};

NoKeysDown noKeysDown;
IKeyState* installedKeys = nullptr;

} // namespace

IKeyState* InstallKeyState(IKeyState* keys) {
    IKeyState* previous = installedKeys;
    installedKeys = keys;
    return previous;
}

IKeyState& KeyState() { return installedKeys ? *installedKeys : noKeysDown; }
