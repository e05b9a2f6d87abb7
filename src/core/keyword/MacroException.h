// Thrown by the keyword compiler when a reference to a registered keyword cannot be expanded,
// when a keyword expression does not parse, and to carry "definitely false" out of an
// evaluation. Always caught inside the compiler and turned into a status.
#pragma once

#include "platform/CDException.h"

class CMacroException : public CDException {
public:
    explicit CMacroException(int cause = 0) : m_cause(cause) {}
    const char* what() const noexcept override { return "keyword expression exception"; }

    int m_cause; // always 0
};
