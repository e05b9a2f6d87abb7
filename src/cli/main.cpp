// zolvane-dive: one dive from the command line, on the engine of the desktop program.
#include "cli/CliMessages.h"
#include "cli/ConsolePorts.h"
#include "cli/DiveArguments.h"
#include "cli/DiveCommand.h"
#include "cli/SettingsPlace.h"
#include "cli/TerminalText.h"
#include "cli/VersionText.h"
#include "document/ZolvaneProgram.h"

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>

namespace {

void Complain(const std::string& text) {
    std::fprintf(stderr, "zolvane-dive: %s\n", text.c_str());
}

int RunWithSession(const DiveArguments& args, CConsolePorts& ports) {
    CSettingsPlace place(args.saveSettings);
    place.Prepare();
    Reason error;
    CZolvaneProgram session({place.SettingsFile(), place.MetaStrFile()});
    int status = args.show ? ShowTagFile(session, args) : DiveAndPrint(session, args, ports);
    if (!session.Shutdown(error)) {
        Complain(CliReasonText(error));
        return kExitError;
    }
    return status;
}

int Run(const DiveArguments& args) {
    try {
        CConsolePorts ports;
        return RunWithSession(args, ports);
    } catch (const std::bad_alloc&) {
        Complain(Say(CliText::outOfMemory));
    } catch (const std::exception& e) {
        Complain(Say(CliText::unexpectedFailure, {e.what()}));
    }
    return kExitError;
}

} // namespace

int main(int argc, char** argv) {
    // Without TZ the C library looks at the system's time-zone file again on every mktime,
    // which libarchive calls for each member it lists; naming that same file reads it once.
    setenv("TZ", ":/etc/localtime", 0);
    // The system's reasons (strerror) in the language of the locale, as the messages are.
    std::setlocale(LC_MESSAGES, "");
    // A reader that goes away shows as a failed write, so the dive can end cleanly.
    std::signal(SIGPIPE, SIG_IGN);
    // A file-size limit (ulimit -f) is then a write error like a full disk, which every
    // writer reports and cleans up after, instead of a signal that kills the program.
    std::signal(SIGXFSZ, SIG_IGN);
    DiveArguments args;
    std::string error;
    if (!ParseDiveArguments(argc, argv, args, error)) {
        Complain(error);
        std::fprintf(stderr, "%s\n", Say(CliText::tryHelp).c_str());
        return kExitError;
    }
    if (args.help || args.version) {
        std::fputs(args.help ? DiveUsage() : VersionText(ZOLVANE_VERSION).c_str(), stdout);
        return std::fflush(stdout) == 0 ? kExitFound : kExitError;
    }
    int status = Run(args);
    if (status == kExitBrokenPipe) {
        // Everything is cleaned up by now; the reader that left learns of it as grep's would.
        std::signal(SIGPIPE, SIG_DFL);
        std::raise(SIGPIPE);
    }
    return status;
}
