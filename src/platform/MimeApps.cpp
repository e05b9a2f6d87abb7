#include "platform/MimeApps.h"

#include "platform/ChildProcess.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>
#include <sys/stat.h>

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::vector<std::string> SplitAt(const std::string& text, char separator) {
    std::vector<std::string> items;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            items.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return items;
}

// The XDG base directory rules take a relative folder in these variables for invalid: it
// would name whatever the current folder holds.
bool IsAbsoluteFolder(const std::string& folder) {
    return !folder.empty() && folder[0] == '/';
}

// An XDG base folder: the variable when it holds an absolute folder, else the default below
// home.
std::string HomeBase(const char* variable, const char* underHome) {
    std::string value = Environment(variable);
    return IsAbsoluteFolder(value) ? value : Environment("HOME") + underHome;
}

std::vector<std::string> BaseList(const char* variable, const char* fallback) {
    std::string value = Environment(variable);
    std::vector<std::string> folders = SplitAt(value.empty() ? fallback : value, ':');
    std::erase_if(folders, [](const std::string& folder) { return !IsAbsoluteFolder(folder); });
    return folders;
}

// The folders of applications (desktop entries, mimeinfo.cache), most important first.
std::vector<std::string> ApplicationFolders() {
    std::vector<std::string> folders{HomeBase("XDG_DATA_HOME", "/.local/share") + "/applications"};
    for (const std::string& data : BaseList("XDG_DATA_DIRS", "/usr/local/share:/usr/share"))
        folders.push_back(data + "/applications");
    return folders;
}

// The mimeapps.list files, most important first: each folder's desktop-specific lists
// (XDG_CURRENT_DESKTOP, lower-cased) before its own list.
std::vector<std::string> MimeAppsLists() {
    std::vector<std::string> folders{HomeBase("XDG_CONFIG_HOME", "/.config")};
    for (const std::string& config : BaseList("XDG_CONFIG_DIRS", "/etc/xdg"))
        folders.push_back(config);
    for (const std::string& applications : ApplicationFolders())
        folders.push_back(applications);
    std::vector<std::string> desktops = SplitAt(Environment("XDG_CURRENT_DESKTOP"), ':');
    for (std::string& desktop : desktops)
        std::transform(desktop.begin(), desktop.end(), desktop.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::vector<std::string> lists;
    for (const std::string& folder : folders) {
        for (const std::string& desktop : desktops)
            lists.push_back(folder + "/" + desktop + "-mimeapps.list");
        lists.push_back(folder + "/mimeapps.list");
    }
    return lists;
}

std::vector<std::string> IdsFor(const std::string& path, const char* group,
                                const std::string& mimeType) {
    auto keys = ReadKeyFileGroup(path, group);
    auto found = keys.find(mimeType);
    return found != keys.end() ? SplitAt(found->second, ';') : std::vector<std::string>{};
}

bool IsFile(const std::string& path) {
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// The installed entry of a desktop id that can be started. Programs that need a terminal are
// left out: the programs started here open a window of their own, and nothing gives them a
// terminal.
bool LoadUsableEntry(const std::string& id, DesktopEntry& entry) {
    for (const std::string& folder : ApplicationFolders()) {
        std::string path = folder + "/" + id;
        if (!IsFile(path))
            continue;
        // The first entry of an id hides the others, even when it cannot be used itself.
        std::vector<std::string> argv;
        return LoadDesktopEntry(path, entry) && !entry.hidden && !entry.terminal &&
               (entry.tryExec.empty() || !FindInPath(entry.tryExec).empty()) &&
               EntryCommand(entry, "", argv);
    }
    return false;
}

// The ids to try, in order of preference.
std::vector<std::string> CandidateIds(const std::string& mimeType) {
    std::vector<std::string> defaults;
    std::vector<std::string> others;
    std::set<std::string> removed;
    for (const std::string& list : MimeAppsLists()) {
        for (std::string& id : IdsFor(list, "Default Applications", mimeType))
            defaults.push_back(std::move(id));
        for (std::string& id : IdsFor(list, "Added Associations", mimeType))
            others.push_back(std::move(id));
        for (std::string& id : IdsFor(list, "Removed Associations", mimeType))
            removed.insert(std::move(id));
    }
    for (const std::string& folder : ApplicationFolders())
        for (std::string& id : IdsFor(folder + "/mimeinfo.cache", "MIME Cache", mimeType))
            others.push_back(std::move(id));
    for (const std::string& id : others)
        if (!removed.count(id))
            defaults.push_back(id);
    return defaults;
}

// A MIME type is one word "type/subtype"; anything else is an error text of the tool.
bool LooksLikeMimeType(const std::string& text) {
    size_t slash = text.find('/');
    return slash != std::string::npos && slash > 0 && slash + 1 < text.size() &&
           text.find_first_of(" \t:") == std::string::npos;
}

} // namespace

std::string QueryFileType(const std::string& file) {
    std::string tool = FindInPath("xdg-mime");
    if (tool.empty() || !IsFile(file))
        return {};
    std::string output;
    if (!RunForOutput({tool, "query", "filetype", file}, output))
        return {};
    std::string type = output.substr(0, output.find_first_of(";\n"));
    return LooksLikeMimeType(type) ? type : std::string();
}

bool FindDefaultApplication(const std::string& mimeType, DesktopEntry& entry) {
    if (mimeType.empty())
        return false;
    for (const std::string& id : CandidateIds(mimeType))
        if (LoadUsableEntry(id, entry))
            return true;
    return false;
}

bool EntryCommand(const DesktopEntry& entry, const std::string& file,
                  std::vector<std::string>& argv) {
    if (!ExpandExecLine(entry, file, argv))
        return false;
    argv[0] = FindInPath(argv[0]);
    return !argv[0].empty();
}
