#include "cli/SettingsPlace.h"

#include "platform/ProfileFile.h"
#include "platform/ProgramFolders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string TempRoot() {
    const char* tmp = std::getenv("TMPDIR");
    return tmp && *tmp == '/' ? tmp : "/tmp";
}

// A missing file stays missing: the objects then start from their defaults, as they would
// in the settings folder.
bool CopyIfPresent(const std::string& from, const std::string& to) {
    std::error_code ec;
    return !fs::exists(from, ec) || fs::copy_file(from, to, ec);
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

void CSettingsPlace::Prepare() {
    if (writeBack_) {
        settingsFile_ = SettingsFilePath();
        metaStrFile_ = MetaStrFilePath();
        return;
    }
    // A private copy is never written, so when the temporary folder takes no copies (it is
    // full, say) the user's own files serve as the private copies.
    std::string folder = TempRoot() + "/zolvane-dive-XXXXXX";
    if (::mkdtemp(folder.data())) {
        scratch_ = folder;
        settingsFile_ = folder + "/" + ProgramBaseName() + ".INI";
        metaStrFile_ = folder + "/METASTR.INI";
        if (!CopyIfPresent(SettingsFilePath(), settingsFile_) ||
            !CopyIfPresent(MetaStrFilePath(), metaStrFile_)) {
            settingsFile_ = SettingsFilePath();
            metaStrFile_ = MetaStrFilePath();
        }
    } else {
        settingsFile_ = SettingsFilePath();
        metaStrFile_ = MetaStrFilePath();
    }
    CProfileFile::Open(settingsFile_).MarkPrivateCopy();
    CProfileFile::Open(metaStrFile_).MarkPrivateCopy();
}
