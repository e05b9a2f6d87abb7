// How the file behind a result row is opened: which program, and with which command. The
// programs are found and started only through the program-start port (platform/Ports.h);
// every text here is CP932, and the file is never changed, whatever case or characters it
// holds.
#pragma once

#include "core/text/CDString.h"

#include <string>
#include <vector>

struct OpenCommand {
    // Start argv; otherwise open `file` with the application associated with its type.
    bool exec = false;
    // The program, the pieces of its jump switch (the line number joined to the last one),
    // then the file as one argument.
    std::vector<std::string> argv;
    std::string file;
    // The file's folder without its closing separator (a root keeps it): the started
    // program's working folder.
    std::string folder;
};

// The jump switch of `program` in `exeParams` (entries "program switch", such as
// "HIDEMARU.EXE /J"): the key is the program's file name up to its first period; the first
// entry whose program's file name begins with the key, compared without regard to case,
// answers its text from its first space on, that space included. Entries without a space are
// skipped; empty when none matches.
CDString FindExeParam(const char* program, const std::vector<CDString>& exeParams);

// Chooses how `file` is opened, in this order of routes:
// 1. not bEditor and the file name holds no ".TXT" (any case): the application associated
//    with the file, opened through the association;
// 2. the Options' editor (Editer), when its executable is found;
// 3. the program associated with text files, asked for `file` itself when its name holds
//    ".TXT", else for `assocProbe` (a file name standing for any text file), unless it is
//    NOTEPAD.EXE;
// 4. the registered text-file program (up to its "^"), else "NOTEPAD.EXE".
// With nLine > 0 and a jump switch for the chosen program (FindExeParam over the Options'
// ExeParam list), the program is started with the switch and the line number, even on
// route 1.
OpenCommand ChooseOpenCommand(const char* file, int nLine, bool bEditor, const char* assocProbe);

// Starts the command through the port; false when it could not be started, or when its file
// is not named by an absolute path.
bool StartOpenCommand(const OpenCommand& command);
