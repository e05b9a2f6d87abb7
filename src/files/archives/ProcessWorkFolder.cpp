#include "files/archives/ProcessWorkFolder.h"

#include "files/FolderUtil.h"
#include "files/archives/ArchiveLog.h"
#include "files/archives/StaleExtractions.h"
#include "files/archives/WorkFolderFiles.h"
#include "platform/ErrorText.h"
#include "platform/PathRules.h"
#include "platform/StringIds.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr const char* kFolderTemplate = "zolvane-XXXXXX";
constexpr int kGeneratedLength = 6; // the Xs mkdtemp replaces

} // namespace

CProcessWorkFolder::~CProcessWorkFolder() {
    if (!path_.IsEmpty())
        RemoveTree(path_, shared_);
}

void CProcessWorkFolder::Place(const char* shared) {
    if (!shared_.IsEmpty())
        return;
    shared_ = shared;
    RemoveBackslash(shared_);
}

const CDString& CProcessWorkFolder::Claim() {
    if (tried_)
        return path_;
    tried_ = true;
    CDString wanted = shared_;
    AddBackslash(wanted);
    wanted += kFolderTemplate;
    std::string disk;
    Reason reason;
    if (!MayDelete(wanted, shared_) || !ProgramPathToDisk(wanted, disk)) {
        reason = Reason(IDS_WORK_FOLDER_UNSAFE);
    } else {
        std::vector<char> name(disk.begin(), disk.end());
        name.push_back('\0');
        // mkdtemp makes the folder with mode 0700 under a name nobody held.
        if (mkdtemp(name.data()) == nullptr) {
            reason = Reason().Add(SystemErrorText(errno));
        } else {
            // The generated part is ASCII: the program path takes it as it is.
            path_ = wanted.Left(wanted.GetLength() - kGeneratedLength);
            path_ += name.data() + disk.size() - kGeneratedLength;
            // The run's own mark lets a later start remove the folder when this program
            // was killed before it could.
            if (!MarkExtractionFolder(path_, shared_))
                LogArchiveLine(path_, Reason(IDS_OWNER_MARK_NOT_MADE));
        }
    }
    if (!reason.IsEmpty())
        LogArchiveLine(shared_, Reason(IDS_NO_RUN_FOLDER).Add(reason));
    return path_;
}
