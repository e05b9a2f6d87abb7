// One archive opened during the program's run: its member list, read once, a position in
// it, and the reading of its members, into memory for a dive or as copies in its extraction
// folder. An archive that is itself a member of another holds its own image in memory.
// Destroying the object removes its extraction folder.
#pragma once

#include "core/text/CDString.h"
#include "files/CDFile.h"
#include "files/archives/MemberImage.h"
#include "platform/FindFile.h"

#include <vector>

class CArchiver;

class CArchiveFile : public CDFile {
public:
    CArchiveFile() = default;
    ~CArchiveFile() override;
    CArchiveFile(const CArchiveFile&) = delete;
    CArchiveFile& operator=(const CArchiveFile&) = delete;

    // Lists the archive at `archivePath` (or, when given, the image that stands for it, which
    // the archive then holds) with the archiver of its type. False only when the archive is
    // not there; an archive that cannot be listed has no members.
    bool OpenArchive(CArchiver& typeArchiver, const char* archivePath,
                     CMemberImage* archiveImage = nullptr);
    void Rewind() {
        index = -1;
        membersExtracted = 0;
    }
    // A member of that path exists; the position does not move.
    bool FindMember(const char* memberPath) const;
    // Moves to the next member that the archiver's selection test keeps. False at the end of
    // the list; the call after that starts again from the first member.
    bool NextMember();
    // Extracts the member (unless its copy exists); `extracted` receives the copy's path.
    bool ExtractMember(const char* memberPath, CDString& extracted);
    // How a dive reads a member: `copyPath` receives the path of its copy, which names it in
    // the chains; the member is read from that copy when one stands there (onDisk), else into
    // `member` (inMemory).
    enum class Reading { failed, onDisk, inMemory };
    Reading ReadMember(const char* memberPath, CDString& copyPath, CMemberImage& member);
    // The path of the member's copy, whether or not it stands there.
    bool CopyPathOf(const char* memberPath, CDString& copyPath);
    // A copy of a member of this archive stands at `copyPath`.
    bool HoldsCopy(const char* copyPath) const;
    // The member read into memory becomes its copy, as ExtractMember would have made it.
    void KeepCopy(const char* memberPath, const CMemberImage& member);
    // The member at the position; null before the first and after the last.
    const FindRecord* CurrentMember() const;
    void ClearMembers() {
        members.clear();
        occurrences_.clear();
    }

    int type = -1;
    CArchiver* archiver = nullptr;
    CDString extractFolder;          // set by the first extraction
    bool extractionStopped = false;  // the last extraction was stopped by Esc
    std::vector<FindRecord> members; // in the archive's order
    int index = -1;
    int membersExtracted = 0; // by dives, while the archive is open

private:
    // The archiver works on this archive; false (logged) when its file is gone.
    bool Select(const char* memberPath);

    // How many members of the list up to each one have its path (an archive may hold a path
    // twice): the first is 1.
    int Occurrence(const char* memberPath) const;

    CMemberImage image_;           // the archive's bytes when it is a member read into memory
    std::vector<int> occurrences_; // of each member, in the list's order
};
