// The program-start port on a POSIX desktop, without any toolkit, for the desktop program
// and the command line alike:
// - the program associated with a file is the default application of the file's MIME type
//   (platform/MimeApps.h); opening a file with it runs the Exec line of its desktop entry;
// - executables are found by PATH; a name with a folder is used as it is; "NOTEPAD.EXE" (any
//   case) stands for the desktop's default text editor;
// - the program for text files is the default application of text/plain;
// - programs are started with posix_spawn from an argument vector and reaped when they end
//   (platform/ChildProcess.h).
// Program texts are CP932 on the port's side and the locale's encoding on the disk's; a text
// that has no form on the other side finds nothing and starts nothing.
#pragma once

#include "platform/Ports.h"

class PosixProgramStart : public IProgramStart {
public:
    std::string AssociatedProgram(const char* file) override;
    std::string FindExecutable(const char* program) override;
    std::string TextFileProgram() override;
    bool OpenAssociated(const char* file, const char* folder) override;
    bool Start(const std::vector<std::string>& argv, const char* folder) override;
};
