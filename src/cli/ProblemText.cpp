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
        int fd = ::open(disk.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return std::strerror(errno);
        ::close(fd);
    }
    std::string text = InCliLanguage(ToTerminal(LoadStringText(IDS_FILE_OPEN_ERROR)));
    while (!text.empty() && (text.back() == ' ' || text.back() == ':'))
        text.pop_back();
    return text;
}

} // namespace

std::string ProblemMessage(const std::string& logged, const std::string& shownPrefix,
                           std::size_t areaLength) {
    auto shown = [&](std::size_t pathEnd) {
        std::size_t from = std::min(areaLength, pathEnd);
        return shownPrefix + ToTerminal(logged.substr(from, pathEnd - from).c_str());
    };
    static const std::string openError = std::string(" ") + LoadStringText(IDS_FILE_OPEN_ERROR_LOG);
    if (logged.size() > openError.size() && logged.ends_with(openError)) {
        std::size_t end = logged.size() - openError.size();
        return Say(CliText::cannotOpen, {shown(end), OpenFailure(logged.substr(0, end))});
    }
    std::size_t open = logged.rfind(" (");
    if (!logged.ends_with(")") || open == std::string::npos)
        return shown(logged.size());
    std::string reason = ToTerminal(logged.substr(open + 2, logged.size() - open - 3).c_str());
    const struct {
        const char* words;
        CliText text;
    } kinds[] = {{"folder not searched: ", CliText::folderNotSearched},
                 {"read error: ", CliText::readError}};
    for (const auto& kind : kinds) {
        if (reason.starts_with(kind.words))
            return Say(kind.text, {shown(open), reason.substr(std::strlen(kind.words))});
    }
    return shown(open) + ": " + reason;
}
