#include "files/archives/CArchiveFile.h"

#include "files/archives/ArchiveLog.h"
#include "files/archives/CArchiver.h"
#include "files/archives/WorkFolderFiles.h"
#include "platform/PathRules.h"
#include "platform/Ports.h"
#include "platform/StringIds.h"

#include <cstring>

CArchiveFile::~CArchiveFile() {
    ClearMembers();
    if (!extractFolder.IsEmpty() && archiver)
        RemoveTree(extractFolder, archiver->workFolder);
}

bool CArchiveFile::OpenArchive(CArchiver& typeArchiver, const char* archivePath) {
    archiver = &typeArchiver;
    type = typeArchiver.type;
    SetPath(archivePath);
    archiver->current.SetPath(archivePath);
    if (!archiver->current.Exists())
        return false;

    CDString status = GetFileName();
    ApplyPathCase(status.GetBuffer(status.GetLength()));
    status.ReleaseBuffer(status.GetLength());
    status += " Scan....";
    Panes().SetPaneText(status, 0);

    ClearMembers();
    for (bool found = archiver->FindFirst("*.*", true); found; found = archiver->FindNext())
        members.push_back(archiver->findData);
    Rewind();
    return true;
}

bool CArchiveFile::FindMember(const char* memberPath) const {
    for (const FindRecord& member : members)
        if (std::strcmp(member.name, memberPath) == 0)
            return true;
    return false;
}

bool CArchiveFile::NextMember() {
    const int count = static_cast<int>(members.size());
    if (index >= count)
        index = -1;
    while (++index < count)
        if (archiver->Accept(members[static_cast<std::size_t>(index)]))
            return true;
    return false;
}

bool CArchiveFile::ExtractMember(const char* memberPath, CDString& extracted) {
    archiver->current.SetPath(path);
    if (!archiver->current.Exists()) {
        LogMemberLine(path, memberPath, Reason(IDS_ARCHIVE_GONE));
        return false;
    }
    CDString folder;
    int answer = archiver->Extract(memberPath, extracted, folder);
    extractionStopped = answer == erStopped;
    if (!folder.IsEmpty())
        extractFolder = folder;
    return answer == 0;
}

const FindRecord* CArchiveFile::CurrentMember() const {
    if (index < 0 || index >= static_cast<int>(members.size()))
        return nullptr;
    return &members[static_cast<std::size_t>(index)];
}
