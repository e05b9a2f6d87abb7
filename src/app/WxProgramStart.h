// Starting programs on the user's behalf, through wx: never through a shell, the file always
// one argument of its own. The associated application is the desktop's default.
#pragma once

#include "platform/Ports.h"

class CWxProgramStart : public IProgramStart {
public:
    std::string AssociatedProgram(const char* file) override;
    std::string FindExecutable(const char* program) override;
    bool OpenAssociated(const char* file, const char* folder) override;
    bool Start(const std::vector<std::string>& argv, const char* folder) override;
};

// The desktop's default text editor (the program associated with text files), empty when
// there is none: it stands in for the system editor of the platform the program came from.
std::string DefaultTextEditor(IProgramStart& programs);
