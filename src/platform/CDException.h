// Base class of every exception the program throws itself, so that one handler catches them.
#pragma once

#include <exception>

class CDException : public std::exception {
public:
    const char* what() const noexcept override { return "Zolvane exception"; }
};
