// What zolvane-dive does with its session: a dive as the find dialog and the dive command
// would run it (repeated when asked), or the printing of a tag file; then the output the
// arguments ask for.
#pragma once

class CConsolePorts;
class CZolvaneProgram;
struct DiveArguments;

enum ExitStatus : int { kExitFound = 0, kExitNothing = 1, kExitError = 2 };

int DiveAndPrint(CZolvaneProgram& session, const DiveArguments& args, CConsolePorts& ports);
int ShowTagFile(CZolvaneProgram& session, const DiveArguments& args);
