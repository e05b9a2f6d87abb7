#include "platform/ProgramFolders.h"

#include "platform/ErrorText.h"
#include "platform/ProfileFile.h"
#include "platform/StringIds.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string baseName = "zolvane";

// An unset variable and an empty one look the same to the callers.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string WithoutTrailingSlash(std::string folder) {
    // The size check keeps the root folder "/" from becoming empty; "/srv/z//" becomes "/srv/z".
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

std::string HomeFolder() {
    std::string home = Environment("HOME");
    if (!home.empty())
        return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return "."; // nobody knows where home is: fall back to the current folder
}

} // namespace

void SetProgramBaseName(const std::string& name) {
    baseName = name;
}

const std::string& ProgramBaseName() {
    return baseName;
}

std::string SettingsFolder() {
    std::string own = Environment("ZOLVANE_HOME");
    if (!own.empty())
        return WithoutTrailingSlash(own);
    // Relative values are invalid by the XDG rules and are ignored.
    std::string config = Environment("XDG_CONFIG_HOME");
    if (config.empty() || config[0] != '/')
        config = WithoutTrailingSlash(HomeFolder()) + "/.config";
    return WithoutTrailingSlash(config) + "/zolvane";
}

bool EnsureSettingsFolder(Reason* error) {
    std::error_code ec;
    fs::create_directories(SettingsFolder(), ec);
    if (ec && error)
        *error = FailureOn(IDS_SETTINGS_FOLDER_NOT_MADE, SettingsFolder(),
                           Reason().Add(SystemErrorText(ec.value())));
    return !ec;
}

std::string SettingsFilePath() {
    return SettingsFolder() + "/" + baseName + ".INI";
}

std::string MetaStrFilePath() {
    return SettingsFolder() + "/METASTR.INI";
}

std::string AutoTagFilePath() {
    return SettingsFolder() + "/_auto_.tax";
}

std::string ExecutableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

std::string DataFolder() {
    std::string exeFolder = ExecutableFolder();
    if (exeFolder.empty())
        return exeFolder;
    // Installed: <prefix>/bin and <prefix>/share/zolvane; in the build folder the data lies
    // in share/zolvane below the programs.
    fs::path exe(exeFolder);
    // For programs in /opt/z/bin this tries /opt/z/share/zolvane, then /opt/z/bin/share/zolvane.
    for (const fs::path& shared :
         {exe.parent_path() / "share" / "zolvane", exe / "share" / "zolvane"}) {
        std::error_code ec;
        if (fs::is_directory(shared, ec))
            return shared.lexically_normal().string();
    }
    return exeFolder;
}

// Changing the base name or the environment makes later calls answer another profile, while
// references already held stay with the old file.
CProfileFile& SettingsProfile() {
    return CProfileFile::Open(SettingsFilePath());
}
