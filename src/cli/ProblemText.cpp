/*
 * Builds the one-line message for a problem by shortening its path and adding a reason, which for
 * a failed open comes from trying the open again.
 */
#include "cli/ProblemText.h"

#include "cli/CliMessages.h"
#include "cli/TerminalText.h"
#include "core/text/StringTable.h"
#include "platform/PathRules.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Why the file cannot be opened now; the log's own words when it can.
std::string OpenFailure(const std::string& programPath) {
    std::string disk;
    if (ProgramPathToDisk(programPath.c_str(), disk)) {
        // Without O_NONBLOCK, opening a named pipe that has no writer would hang here.
        int fd = ::open(disk.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return std::strerror(errno);
        ::close(fd);
    }
    std::string text = CliStringText(IDS_FILE_OPEN_ERROR);
    // The caller puts its own text around the reason, so trailing blanks and colons go.
    while (!text.empty() && (text.back() == ' ' || text.back() == ':'))
        text.pop_back();
    return text;
}

} // namespace

std::string ProblemMessage(DiveProblem::Kind kind, const std::string& path, const Reason& reason,
                           const std::string& shownPrefix, std::size_t areaLength) {
    // The clamp matters because substr throws when the start lies past the end.
    std::string shown =
        shownPrefix + ToTerminal(path.substr(std::min(areaLength, path.size())).c_str());
    if (kind == DiveProblem::Kind::openFailed)
        return Say(CliText::cannotOpen, {shown, OpenFailure(path)});
    return shown + ": " + CliReasonText(reason);
}
