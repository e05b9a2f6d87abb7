// The archive cursor, which the dive uses to step through the members of the archives its
// folder walk finds. For each file found the dive sets `current` and calls StartFile, then
// NextFile until false, searching `current` after every true answer (and resetting its path
// to the found file before NextFile). Inside an archive `current` names the copy of the
// member, and the chains describe it to the result list; the member is read into memory
// (MemberImage) unless its copy stands in the work folder already. A copy is written only
// when the remain option keeps it.
#pragma once

#include "files/CDFile.h"
#include "files/CTokenList.h"
#include "files/FileFilter.h"
#include "files/archives/MemberImage.h"
#include "platform/FindFile.h"

#include <cstdint>

class CArchiveFile;
class CArchiveManager;
class CStopToken;

// The members of the outermost archive that were searched elsewhere (by the dive's workers)
// before the cursor reaches them.
class IMembersAhead {
public:
    virtual ~IMembersAhead() = default;
    // The member at `index` of the archive's member list, named `name`, was searched: the
    // cursor then reads nothing of it, but takes the progress steps its reading took.
    // `image` receives the member in memory when it was kept (a member with entries), which
    // stays until the dive is done with the file.
    virtual bool MemberSearched(int index, const char* name, int& progressSteps,
                                const CMemberImage*& image) = 0;
};

// What one dive may extract: a member past a cap is logged and left out, the dive goes on.
struct ArchiveCaps {
    uint64_t bytes = uint64_t{4096} << 20; // extracted bytes of the whole dive
    int members = 100000;                  // extracted members of the whole dive
    int nestedMembers = 10000;             // extracted members of one nested archive
};

class CArchiveCursor {
public:
    explicit CArchiveCursor(CArchiveManager& manager) : manager_(manager) {}
    CArchiveCursor(const CArchiveCursor&) = delete;
    CArchiveCursor& operator=(const CArchiveCursor&) = delete;

    // Before each dive: the walker's filter goes to the archivers, every archive is rewound.
    void Setup(bool listOnlyDive, bool searchArchives, const FileFilter& filter);
    // `current` was just found by the walk; true when there is something to search: the file
    // itself, or (inArchive) its first member to search.
    bool StartFile();
    // True when another member of the same file is to be searched.
    bool NextFile();
    // Attributes, time and size of the member being searched (from the archive that holds it,
    // the innermost one); null outside an archive.
    const FindRecord* MemberRecord() const;
    // The descriptor of the member read into memory that `current` names, -1 when the member
    // is read from its copy (or the document is no member).
    int MemberImage() const { return inArchive ? image_.Descriptor() : -1; }
    // After the search of a member: with `remainOption` (optFTRemain) 0 its copy is deleted
    // (none is made), with 1 kept only when the search found a line. The safety rule applies.
    void DeleteSearchedCopy(int remainOption, bool linesFound);

    bool listOnly = false; // the dive has no keyword: members are listed, not extracted
    bool archiveSearch = false;
    CArchiveFile* root = nullptr; // the outermost archive of the current file
    CDFile* current = nullptr;    // the document to search, owned by the dive's folder loop
    CDFile baseFolder;            // the folder of the file found by the walk
    CTokenList nameChain;         // e.g. foo.lzh;docs/inner.zip;a.txt
    CTokenList fileChain;         // the extracted copy of each level
    bool inArchive = false;       // the current document is an extracted member
    // The running dive's stop request: Esc during an extraction asks for it, and a stopped
    // dive tries no further member.
    CStopToken* stop = nullptr;
    ArchiveCaps caps; // counted from each Setup
    // Asked before a member of the outermost archive is read, unless its copy stands in the
    // work folder; null: every member is read here.
    IMembersAhead* membersAhead = nullptr;

    // Archives nested deeper than this are logged and left out: the copies of every level
    // stand in the work folder at once, so each level costs disk space.
    static constexpr int kMaxNesting = 32;

private:
    // Where to come back to after trying a member: the chains only grow meanwhile, so
    // their lengths say enough, and a level costs the same however deep it lies.
    struct Saved {
        CDString path;
        int names;
        int files;
        CArchiveFile* leaf;
    };

    // 0: `current` is no archive handled; 1: positioned on a member to search; -1: the
    // archive has no further member.
    int Advance();
    // `resumed`: the member was extracted before and counted against the caps then.
    bool ExtractCurrent(CArchiveFile& archive, bool resumed = false);
    // The member's copy path, and the member in memory unless it is read from that copy.
    bool ReadMember(CArchiveFile& archive, const char* name, CDString& copyPath);
    bool TakeProgressSteps(CArchiveFile& archive, int steps);
    // Why the member may not be extracted (a text of the string table), or 0.
    int CapReached(const CArchiveFile& archive, const FindRecord& member) const;
    bool Answer(int advanced);
    void ClearChains();
    Saved Save() const;
    void Restore(const Saved& saved);

    CArchiveManager& manager_;
    CArchiveFile* leaf_ = nullptr; // the archive whose member is the current document
    int depth_ = 0;                // archives open around the current document
    CMemberImage image_;           // the member read last into memory
    bool searchedAhead_ = false;   // the member was searched elsewhere: nothing was read
    const CMemberImage* aheadImage_ = nullptr; // that member in memory, when it was kept
    uint64_t bytesExtracted_ = 0;
    int membersExtracted_ = 0;
};
