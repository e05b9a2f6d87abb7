#include "files/archives/CArchiver.h"

#include "core/text/StringTable.h"
#include "files/FolderUtil.h"
#include "files/archives/ArchiveLog.h"
#include "files/archives/MemberImage.h"
#include "files/archives/MemberName.h"
#include "files/archives/StaleExtractions.h"
#include "files/archives/WorkFolderFiles.h"
#include "platform/PathRules.h"
#include "platform/Ports.h"

#include <cstdio>
#include <cstring>

namespace {

// Letters add up, so "RA" gives ReadOnly and Archive; unknown letters are ignored.
uint32_t AttributesOf(const std::string& letters) {
    uint32_t attributes = 0;
    for (char letter : letters) {
        switch (letter) {
        case 'R':
            attributes |= FileAttr::ReadOnly;
            break;
        case 'H':
            attributes |= FileAttr::Hidden;
            break;
        case 'S':
            attributes |= FileAttr::System;
            break;
        case 'D':
            attributes |= FileAttr::Folder;
            break;
        case 'A':
            attributes |= FileAttr::Archive;
            break;
        default:
            break;
        }
    }
    return attributes;
}

void ApplyCase(CDString& text) {
    ApplyPathCase(text.GetBuffer(text.GetLength()));
    text.ReleaseBuffer(text.GetLength());
}

// FNV-1a over the path's bytes.
uint32_t PathHash(const char* path) {
    uint32_t hash = 2166136261u;
    for (const char* p = path; *p; ++p)
        hash = (hash ^ static_cast<unsigned char>(*p)) * 16777619u;
    return hash;
}

// The part of `path` below `folder`, or the whole path when it does not lie below it.
const char* PathBelow(const char* path, const char* folder) {
    std::size_t length = std::strlen(folder);
    if (length > 0 && std::strncmp(path, folder, length) == 0 && path[length] == kPathSeparator)
        return path + length + 1;
    return path;
}

} // namespace

bool CArchiver::Init(int archiveType, const char* work, bool load) {
    type = archiveType;
    // The first folder stays for good, because open archives have their extraction folders removed
    // relative to it.
    if (workFolder.IsEmpty()) {
        workFolder = work;
        RemoveBackslash(workFolder);
    }
    if (load && !loaded_ && library_)
        loaded_ = library_->Load();
    return loaded_;
}

bool CArchiver::FindFirst(const char*, bool) {
    listing_ = loaded_ ? library_->OpenArchive(Source()) : nullptr;
    return FindNext();
}

bool CArchiver::FindNext() {
    while (listing_ && listing_->Next(member)) {
        if (member.path.size() >= sizeof findData.name) {
            LogMemberLine(current.path, member.path.c_str(), Reason(IDS_MEMBER_PATH_TOO_LONG));
            continue;
        }
        findData = FindRecord();
        findData.attributes = AttributesOf(member.attributes);
        std::memcpy(findData.name, member.path.c_str(), member.path.size() + 1);
        ApplyPathCase(findData.name);
        findData.sizeLow = static_cast<uint32_t>(member.size);
        findData.sizeHigh = static_cast<uint32_t>(member.size >> 32);
        stamps_.ToFileTime(member.dosDate, member.dosTime, findData.lastWriteTime);
        return true;
    }
    listing_.reset();
    return false;
}

int CArchiver::Extract(const char* memberPath, CDString& destination, CDString& extractFolder) {
    if (!loaded_)
        return -1;
    if (Refuses(memberPath) || !ClaimExtractionFolder(extractFolder))
        return erRefused;
    destination = CopyIn(extractFolder, memberPath);
    if (WorkFileExists(destination, workFolder))
        return 0;
    ShowStatus(memberPath, false);
    int answer = library_->Extract(Source(), memberPath, workFolder, destination);
    if (answer == 0)
        ShowStatus(memberPath, true);
    return answer;
}

bool CArchiver::CopyPathOf(const char* memberPath, const CDString& claimedFolder,
                           CDString& destination) {
    if (!loaded_ || Refuses(memberPath))
        return false;
    CDString folder = claimedFolder;
    if (folder.IsEmpty() && !UsualExtractionFolder(folder))
        return false;
    destination = CopyIn(folder, memberPath);
    return true;
}

// A member path that would leave its extraction folder is logged and never extracted.
bool CArchiver::Refuses(const char* memberPath) const {
    int refusal = MemberPathRefusal(memberPath);
    if (refusal)
        LogMemberLine(current.path, memberPath, Reason(refusal));
    return refusal != 0;
}

CDString CArchiver::CopyIn(const CDString& folder, const char* memberPath) {
    CDString copy = folder;
    copy += kPathSeparator;
    copy += memberPath;
    return copy;
}

int CArchiver::ReadMember(const char* memberPath, int occurrence, CMemberImage& image) {
    ShowStatus(memberPath, false);
    int answer = ReadMemberQuietly(memberPath, occurrence, image);
    if (answer == 0)
        ShowStatus(memberPath, true);
    return answer;
}

bool CArchiver::WriteCopy(const char* memberPath, const CMemberImage& image, CDString& destination,
                          CDString& extractFolder) {
    if (!ClaimExtractionFolder(extractFolder))
        return false;
    destination = CopyIn(extractFolder, memberPath);
    if (WorkFileExists(destination, workFolder))
        return true;
    CWorkFileWriter copy;
    Reason error;
    if (copy.Create(destination, workFolder, error) && CopyImage(image.Descriptor(), copy, error))
        return true;
    LogMemberLine(current.path, memberPath, Reason(IDS_NOT_EXTRACTED).Add(error));
    return false;
}

// The archive's file name and the member's, then "extracting..." and at the end "OK".
void CArchiver::ShowStatus(const char* memberPath, bool done) {
    CDString status = current.GetFileName();
    status += ';';
    status += CDFile(memberPath).GetFileName();
    ApplyCase(status);
    status += ' ';
    status += LoadStringText(IDS_EXTRACTING);
    status += "...";
    if (done)
        status += "OK";
    Panes().SetPaneText(status, 0);
}

// The work folder may be shared with other users: a folder of the extraction folder's name
// that this user did not make for itself could hold anything, so its contents are never
// taken for a member's copy, nor deleted. The first free variant of the name serves
// instead, the same one for every member of the archive. Without one `folder` stays empty,
// so that nothing is removed for the archive either.
bool CArchiver::ClaimExtractionFolder(CDString& folder) {
    folder.Empty();
    CDString usual;
    if (!UsualExtractionFolder(usual))
        return false;
    for (int variant = 0; variant < kFolderVariants; ++variant) {
        folder = usual;
        if (variant > 0) {
            folder += '_';
            folder += std::to_string(variant).c_str();
        }
        FolderClaim claim = ClaimWorkFolder(folder, workFolder);
        if (claim == FolderClaim::made && variant > 0)
            LogOtherExtractionFolder(usual, folder);
        if (claim == FolderClaim::made || claim == FolderClaim::ours) {
            // The mark tells a later start that a running program still holds the folder.
            if (!MarkExtractionFolder(folder, workFolder))
                LogArchiveLine(folder, Reason(IDS_OWNER_MARK_NOT_MADE));
            return true;
        }
        if (claim == FolderClaim::failed)
            break;
    }
    LogArchiveLine(usual, Reason(IDS_NOT_EXTRACTED).Add(IDS_NO_EXTRACTION_FOLDER));
    folder.Empty();
    return false;
}

// The extraction folder's name before any claim; false (logged) when there is no folder
// whose copies could be removed again.
bool CArchiver::UsualExtractionFolder(CDString& usual) {
    if (runFolder_) {
        workFolder = runFolder_->Claim();
        if (workFolder.IsEmpty())
            return false;
    }
    usual = ExtractionFolderOf(workFolder, current.path);
    if (MayDelete(usual, workFolder))
        return true;
    LogArchiveLine(usual, Reason(IDS_NOT_EXTRACTED).Add(IDS_WORK_FOLDER_UNSAFE));
    return false;
}

void CArchiver::ReleaseLibrary() {
    // The null archiver has no library.
    if (library_)
        library_->Release();
}

// Answers true although loaded_ stays false, so IsLoaded still denies the type.
bool CNullArchiver::Init(int archiveType, const char* work, bool) {
    CArchiver::Init(archiveType, work, false);
    return true;
}

int CNullArchiver::Extract(const char*, CDString&, CDString&) {
    return 0;
}

CDString ExtractionFolderOf(const char* workFolder, const CDString& archivePath) {
    CDString folder(workFolder);
    AddBackslash(folder);
    folder += CDFile(archivePath).GetFileName();
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "_%08x", PathHash(PathBelow(archivePath, workFolder)));
    folder += suffix;
    return folder;
}
