#include "cli/ArgumentValues.h"

#include "cli/CliMessages.h"
#include "cli/TerminalText.h"
#include "files/FileFilter.h"

#include <algorithm>
#include <climits>
#include <ctime>
#include <filesystem>
#include <map>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

bool ToProgramPath(const std::string& option, const std::string& utf8, std::string& cp932,
                   std::string& problem) {
    if (ArgumentToCp932(utf8, cp932, true))
        return true;
    problem = Say(CliText::nameCannotWriteInShiftJis, {option, utf8});
    return false;
}

// How printed paths below the area begin: the area as the user wrote it, with one '/'.
std::string ShownPrefix(const std::string& text) {
    // "src//" gives "src/" and "." gives "./". The size test keeps the root "/" from being
    // emptied, and the return keeps it from being doubled.
    std::string shown = text;
    while (shown.size() > 1 && shown.back() == '/')
        shown.pop_back();
    return shown == "/" ? shown : shown + "/";
}

// A file's name becomes the only file type of its dive, so it must not read as a list of
// patterns.
bool UsableAsFileType(const std::string& name) {
    // ';' and ',' would split the name into several patterns, while '*' and '?' would match other
    // files.
    return name.find_first_of(";,*?") == std::string::npos;
}

} // namespace

std::string FileTypeList(const std::string& text) {
    std::string list;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = std::min(text.find_first_of(";,", start), text.size());
        std::string item = text.substr(start, end - start);
        if (!item.empty() && item.find_first_of("*?.") == std::string::npos)
            item = "*." + item;
        list += (start == 0 ? "" : ";") + item;
        start = end + 1;
    }
    return list;
}

// Standard input, or a file that is neither a folder nor a regular file but can be read: its
// bytes come once, so the dive searches a copy (made when the area's turn comes).
bool ParseStreamArea(const std::string& text, DiveArea& area, std::string& problem) {
    area.given = text;
    area.stream = true;
    if (text == "-") {
        area.fileName = "(standard input)";
        area.shown = "";
        return true;
    }
    fs::path path(text);
    fs::path shownFolder = path.parent_path();
    area.shown = shownFolder.empty() ? "" : ShownPrefix(shownFolder.string());
    return ToProgramPath("--area", path.filename().string(), area.fileName, problem);
}

bool ParseArea(const std::string& text, bool given, DiveArea& area, std::string& problem) {
    struct stat status = {};
    bool exists = !text.empty() && ::stat(text.c_str(), &status) == 0;
    if (text == "-" || (exists && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)))
        return ParseStreamArea(text, area, problem);
    std::error_code ec;
    fs::path absolute = fs::absolute(fs::path(text), ec).lexically_normal();
    if (ec || text.empty()) {
        problem = Say(CliText::noAbsolutePath, {text});
        return false;
    }
    bool isFile = exists && S_ISREG(status.st_mode);
    std::string folder = isFile ? absolute.parent_path().string() : absolute.string();
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    if (!ToProgramPath("--area", folder, area.folder, problem))
        return false;
    area.given = text;
    area.fileName.clear();
    area.shown = given ? ShownPrefix(text) : "";
    if (!isFile)
        return true;
    std::string name = absolute.filename().string();
    if (!UsableAsFileType(name)) {
        problem = Say(CliText::fileNameUnusable, {text});
        return false;
    }
    fs::path shownFolder = fs::path(text).parent_path();
    area.shown = shownFolder.empty() ? "" : ShownPrefix(shownFolder.string());
    return ToProgramPath("--area", name, area.fileName, problem);
}

bool ParseFilePath(const std::string& option, const std::string& text, std::string& path,
                   std::string& problem) {
    std::error_code ec;
    fs::path absolute = fs::absolute(fs::path(text), ec);
    if (ec || text.empty()) {
        problem = Say(CliText::needsFileName, {option});
        return false;
    }
    return ToProgramPath(option, absolute.lexically_normal().string(), path, problem);
}

bool ParseClasses(const std::string& text, int& mask, std::string& problem) {
    const std::map<std::string, int> classes = {{"sys", FileClass::System},
                                                {"hidden", FileClass::Hidden},
                                                {"prog", FileClass::Program},
                                                {"doc", FileClass::Document},
                                                {"other", FileClass::Other}};
    mask = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        std::string name =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!name.empty()) {
            auto found = classes.find(name);
            if (found == classes.end()) {
                problem = Say(CliText::classesNames, {name});
                return false;
            }
            mask |= found->second;
        }
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return true;
}

namespace {

bool ExistingDate(int year, int month, int day) {
    static const int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is tested before it indexes the table. February has 29 days there, and the leap
    // rule below settles the 29th.
    if (month < 1 || month > 12 || day < 1 || day > kDays[month - 1])
        return false;
    // By this rule 2000 and 2024 are leap years and 1900 is not.
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month != 2 || day <= 28 || leap;
}

} // namespace

// Scans numbers the way the file conditions dialog reads its fields: digits build a number,
// a separator moves on to the next one. A date and an optional time, split at the first
// space or 'T'; a missing time is 00:00:00 for a start and 23:59:59 for an end (the
// whole day). A date or time that does not exist is refused rather than rolled over.
bool ParseDate(const std::string& name, const std::string& text, bool end,
               std::optional<int32_t>& time, std::string& problem) {
    std::size_t split = text.find_first_of(" T");
    std::string datePart = text.substr(0, split);
    std::string timePart = split == std::string::npos ? std::string() : text.substr(split + 1);
    auto scan = [](const std::string& part, int* numbers, int count) {
        int n = 0;
        bool any = false;
        for (char c : part) {
            if (c >= '0' && c <= '9') {
                if (n < count && numbers[n] < 100000) // beyond any field; stays refused
                    numbers[n] = numbers[n] * 10 + (c - '0');
                any = true;
            } else if (++n >= count) {
                break;
            }
        }
        return any;
    };
    int date[3] = {0, 0, 0};
    int clock[3] = {end ? 23 : 0, end ? 59 : 0, end ? 59 : 0};
    // Only digits and the usual separators: a word in the date is a mistake, not a zero.
    const char* kDateCharacters = "0123456789-/.:";
    int timeProbe[3] = {0, 0, 0};
    bool unreadable = datePart.find_first_not_of(kDateCharacters) != std::string::npos ||
                      timePart.find_first_not_of(kDateCharacters) != std::string::npos ||
                      (!timePart.empty() && !scan(timePart, timeProbe, 3));
    if (unreadable || !scan(datePart, date, 3)) {
        problem = Say(CliText::needsDate, {name, text});
        return false;
    }
    if (!timePart.empty()) {
        clock[0] = clock[1] = clock[2] = 0;
        scan(timePart, clock, 3);
    }
    if (date[0] < 100)
        date[0] += date[0] < 70 ? 2000 : 1900;
    if (!ExistingDate(date[0], date[1], date[2]) || clock[0] > 23 || clock[1] > 59 ||
        clock[2] > 59) {
        problem = Say(CliText::needsExistingDate, {name, text});
        return false;
    }
    std::tm local = {};
    local.tm_year = date[0] - 1900;
    local.tm_mon = date[1] - 1;
    local.tm_mday = date[2];
    local.tm_hour = clock[0];
    local.tm_min = clock[1];
    local.tm_sec = clock[2];
    local.tm_isdst = -1;
    std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1) || seconds < 0 || seconds > INT32_MAX) {
        problem = Say(CliText::dateOutOfRange, {name, text});
        return false;
    }
    time = static_cast<int32_t>(seconds);
    return true;
}
