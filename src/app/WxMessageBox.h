// The message-box port on wx: the program's own message dialog, and the system bell.
#pragma once

#include "platform/Ports.h"

class CWxMessageBox : public IMessageBox {
public:
    int Show(const char* text, int type) override;
    void Beep() override;
};
