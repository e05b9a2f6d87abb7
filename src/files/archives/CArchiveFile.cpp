#include "files/archives/CArchiveFile.h"

#include "files/archives/ArchiveLog.h"
#include "files/archives/CArchiver.h"
#include "files/archives/WorkFolderFiles.h"
#include "platform/PathRules.h"
#include "platform/Ports.h"
#include "platform/StringIds.h"

#include <cstring>
#include <string>
#include <unordered_map>

// The archiver must still exist at this point, because its work folder is passed to the removal.
CArchiveFile::~CArchiveFile() {
    ClearMembers();
    if (!extractFolder.IsEmpty() && archiver)
        RemoveTree(extractFolder, archiver->workFolder);
}

bool CArchiveFile::OpenArchive(CArchiver& typeArchiver, const char* archivePath,
                               CMemberImage* archiveImage) {
    archiver = &typeArchiver;
    type = typeArchiver.type;
    SetPath(archivePath);
    if (archiveImage)
        image_ = std::move(*archiveImage);
    archiver->current.SetPath(archivePath);
    archiver->currentImage = image_.Descriptor();
    if (!image_.Exists() && !archiver->current.Exists())
        return false;

    CDString status = GetFileName();
    ApplyPathCase(status.GetBuffer(status.GetLength()));
    status.ReleaseBuffer(status.GetLength());
    status += " Scan....";
    Panes().SetPaneText(status, 0);

    ClearMembers();
    std::unordered_map<std::string, int> seen;
    for (bool found = archiver->FindFirst("*.*", true); found; found = archiver->FindNext()) {
        members.push_back(archiver->findData);
        occurrences_.push_back(++seen[archiver->findData.name]);
    }
    Rewind();
    return true;
}

bool CArchiveFile::FindMember(const char* memberPath) const {
    // The comparison is exact, and the stored names have been through ApplyPathCase, so the path
    // must be spelled the same way.
    for (const FindRecord& member : members)
        if (std::strcmp(member.name, memberPath) == 0)
            return true;
    return false;
}

bool CArchiveFile::NextMember() {
    // After the last of 3 members the index is 3; the next call sets it back to -1 and tries
    // member 0.
    const int count = static_cast<int>(members.size());
    if (index >= count)
        index = -1;
    while (++index < count)
        if (archiver->Accept(members[static_cast<std::size_t>(index)]))
            return true;
    return false;
}

bool CArchiveFile::Select(const char* memberPath) {
    archiver->current.SetPath(path);
    archiver->currentImage = image_.Descriptor();
    if (image_.Exists() || archiver->current.Exists())
        return true;
    LogMemberLine(path, memberPath, Reason(IDS_ARCHIVE_GONE));
    return false;
}

bool CArchiveFile::ExtractMember(const char* memberPath, CDString& extracted) {
    if (!Select(memberPath))
        return false;
    CDString folder;
    int answer = archiver->Extract(memberPath, extracted, folder);
    extractionStopped = answer == erStopped;
    if (!folder.IsEmpty())
        extractFolder = folder;
    return answer == 0;
}

CArchiveFile::Reading CArchiveFile::ReadMember(const char* memberPath, CDString& copyPath,
                                               CMemberImage& member) {
    member.Close();
    if (!CopyPathOf(memberPath, copyPath))
        return Reading::failed;
    if (HoldsCopy(copyPath))
        return Reading::onDisk;
    int answer = archiver->ReadMember(memberPath, Occurrence(memberPath), member);
    extractionStopped = answer == erStopped;
    return answer == 0 ? Reading::inMemory : Reading::failed;
}

// Copies are made only in an extraction folder the archive has claimed, and go with it.
bool CArchiveFile::HoldsCopy(const char* copyPath) const {
    return !extractFolder.IsEmpty() && WorkFileExists(copyPath, archiver->workFolder);
}

bool CArchiveFile::CopyPathOf(const char* memberPath, CDString& copyPath) {
    return Select(memberPath) && archiver->CopyPathOf(memberPath, extractFolder, copyPath);
}

void CArchiveFile::KeepCopy(const char* memberPath, const CMemberImage& member) {
    if (!Select(memberPath))
        return;
    CDString copy;
    CDString folder;
    archiver->WriteCopy(memberPath, member, copy, folder);
    if (!folder.IsEmpty())
        extractFolder = folder;
}

int CArchiveFile::Occurrence(const char* memberPath) const {
    const FindRecord* member = CurrentMember();
    if (!member || std::strcmp(member->name, memberPath) != 0)
        return 1;
    return occurrences_[static_cast<std::size_t>(index)];
}

const FindRecord* CArchiveFile::CurrentMember() const {
    if (index < 0 || index >= static_cast<int>(members.size()))
        return nullptr;
    return &members[static_cast<std::size_t>(index)];
}
