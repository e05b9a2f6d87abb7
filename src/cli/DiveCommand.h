// What zolvane-dive does with its session: the dives of the command line (one per area,
// repeated when asked) with their hits printed as they are found, or the printing of a tag
// file; then what the arguments ask for afterwards (rows, log, tag file) and the exit status.
#pragma once

class CConsolePorts;
class CZolvaneProgram;
struct DiveArguments;

enum ExitStatus : int {
    kExitFound = 0,
    kExitNothing = 1,
    kExitError = 2,
    kExitLineLimit = 3,     // found, and stopped at --max-lines
    kExitInterrupted = 130, // Ctrl+C, as a shell reports a process ended by SIGINT
    kExitBrokenPipe = 141,  // the reader went away; the program ends by SIGPIPE as grep does
};

int DiveAndPrint(CZolvaneProgram& session, const DiveArguments& args, CConsolePorts& ports);
int ShowTagFile(CZolvaneProgram& session, const DiveArguments& args);
