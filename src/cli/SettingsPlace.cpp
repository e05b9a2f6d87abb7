/*
 * Decides which settings files a run uses: the user's own when writing back, otherwise copies in a
 * freshly made temporary folder. Prepare must succeed before the two paths are used, and objects
 * that write to the copies must go before this one, since its destructor deletes the folder.
 */
#include "cli/SettingsPlace.h"

#include "platform/ProfileFile.h"
#include "platform/ProgramFolders.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// An empty TMPDIR counts as unset.
std::string TempRoot() {
    const char* tmp = std::getenv("TMPDIR");
    return tmp && *tmp ? tmp : "/tmp";
}

// A missing file stays missing: the objects then start from their defaults, as they would
// in the settings folder.
bool CopyIfPresent(const std::string& from, const std::string& to, std::string& error) {
    std::error_code ec;
    if (!fs::exists(from, ec))
        return true;
    if (!fs::copy_file(from, to, ec)) {
        error = "cannot copy " + from + ": " + ec.message();
        return false;
    }
    return true;
}

} // namespace

CSettingsPlace::CSettingsPlace(bool writeBack) : writeBack_(writeBack) {}

CSettingsPlace::~CSettingsPlace() {
    // An empty scratch_ means no folder was made, so the user's own files are never removed here.
    if (scratch_.empty())
        return;
    std::error_code ec;
    fs::remove_all(scratch_, ec); // a leftover in the temporary folder harms nobody
}

bool CSettingsPlace::Prepare(std::string& error) {
    if (writeBack_) {
        settingsFile_ = SettingsFilePath();
        metaStrFile_ = MetaStrFilePath();
        return true;
    }
    std::string folder = TempRoot() + "/zolvane-dive-XXXXXX";
    // mkdtemp replaces the X characters in place, so afterwards folder holds the real name.
    if (!::mkdtemp(folder.data())) {
        error = "cannot create a folder in " + TempRoot() + ": " + std::strerror(errno);
        return false;
    }
    // Recorded before the copying, so that the destructor also removes the folder when a copy
    // fails.
    scratch_ = folder;
    settingsFile_ = folder + "/" + ProgramBaseName() + ".INI";
    metaStrFile_ = folder + "/METASTR.INI";
    if (!CopyIfPresent(SettingsFilePath(), settingsFile_, error) ||
        !CopyIfPresent(MetaStrFilePath(), metaStrFile_, error))
        return false;
    CProfileFile::Open(settingsFile_).MarkPrivateCopy();
    CProfileFile::Open(metaStrFile_).MarkPrivateCopy();
    return true;
}
