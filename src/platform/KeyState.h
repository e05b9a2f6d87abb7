// The keyboard's state at this moment, as opposed to the key presses waiting in the queue.
// Long operations outside a dive poll it for Esc without dispatching messages, and the result
// list reads Shift and Control when a row is activated.
#pragma once

enum class Key { Escape, Shift, Control };

class IKeyState {
public:
    virtual ~IKeyState() = default;
    virtual bool IsDown(Key key) = 0;
};

// Installs the front end's key state; answers the one installed before. Without one, no key
// is down.
IKeyState* InstallKeyState(IKeyState* keys);
IKeyState& KeyState();
