/*
 * Steps depth first through the members of an archive, one document to search per call. StartFile
 * and NextFile both run Advance, which gets the archive `current` names, moves to a member, makes
 * `current` name that member and calls itself to learn whether the member is an archive too. The
 * position is kept in the archives' own current members, so NextFile descends from the outermost
 * archive again and needs `current` back at the found file. Save and Restore undo the path and
 * chains of a try that led nowhere.
 */
#include "files/archives/CArchiveCursor.h"

#include "files/archives/ArchiveChain.h"
#include "files/archives/ArchiveLog.h"
#include "files/archives/ArchiveTypes.h"
#include "files/archives/ArchiverProgress.h"
#include "files/archives/CArchiveManager.h"
#include "files/archives/WorkFolderFiles.h"
#include "platform/StopToken.h"
#include "platform/StringIds.h"

void CArchiveCursor::Setup(bool listOnlyDive, bool searchArchives, const FileFilter& filter) {
    ClearChains();
    inArchive = false;
    manager_.SetFilter(filter);
    manager_.RewindAll();
    listOnly = listOnlyDive;
    bytesExtracted_ = 0;
    membersExtracted_ = 0;
    archiveSearch = searchArchives;
}

bool CArchiveCursor::StartFile() {
    image_.Close();
    root = nullptr;
    ClearChains();
    inArchive = false;
    baseFolder.SetPath(current->GetDirectory());
    return Answer(Advance());
}

bool CArchiveCursor::NextFile() {
    // No archive was opened for the found file, so the answer of StartFile was its only one.
    if (!root)
        return false;
    image_.Close();
    ClearChains();
    inArchive = false;
    return Answer(Advance());
}

const FindRecord* CArchiveCursor::MemberRecord() const {
    return inArchive && leaf_ ? leaf_->CurrentMember() : nullptr;
}

void CArchiveCursor::DeleteSearchedCopy(int remainOption, bool linesFound) {
    // A dive without keyword extracts only nested archives, and deletes nothing.
    if (!inArchive || listOnly)
        return;
    // 0 never keeps, 1 keeps when lines were found, and any other value keeps in both cases.
    bool keep = remainOption != 0 && (remainOption != 1 || linesFound);
    const CMemberImage* image = searchedAhead_ ? aheadImage_ : &image_;
    // A member in memory has no copy to delete; it is written out only when it is to be kept.
    if (image && image->Exists()) {
        if (keep && leaf_ && leaf_->CurrentMember())
            leaf_->KeepCopy(leaf_->CurrentMember()->name, *image);
    } else if (!keep && !searchedAhead_) {
        // Without an image the document was read from its copy, unless it was searched elsewhere,
        // when there is nothing of it to delete.
        DeleteWorkFile(current->path, manager_.WorkFolder());
    }
}

namespace {

uint64_t MemberSize(const FindRecord& member) {
    return (uint64_t{member.sizeHigh} << 32) | member.sizeLow;
}

// Counts the levels of the nesting while the cursor is inside one.
class CNestingLevel {
public:
    explicit CNestingLevel(int& depth) : depth_(++depth) {}
    ~CNestingLevel() { --depth_; }
    CNestingLevel(const CNestingLevel&) = delete;
    CNestingLevel& operator=(const CNestingLevel&) = delete;

private:
    int& depth_;
};

} // namespace

int CArchiveCursor::Advance() {
    // Only a document that would be opened as an archive is refused at the limit; a plain member
    // at that depth is still searched.
    if (depth_ >= kMaxNesting && manager_.CanHandle(current->GetExtension(), archiveSearch)) {
        LogArchiveLine(nameChain.GetText(), Reason(IDS_ARCHIVE_NESTED_TOO_DEEP));
        return -1;
    }
    CArchiveFile* archive = manager_.GetArchive(*current, archiveSearch, &image_);
    if (!archive)
        return 0;
    if (!root)
        root = archive;
    // Each return below takes the level off again, so `depth_` is 0 between calls and counts the
    // current descent alone.
    CNestingLevel level(depth_);

    // Resume inside the nested archive the last member came from.
    const FindRecord* member = archive->CurrentMember();
    if (member && manager_.CanHandle(CDFile(member->name).GetExtension(), archiveSearch)) {
        Saved saved = Save();
        if (!ExtractCurrent(*archive, true))
            return -1;
        if (Advance() >= 0)
            return 1;
        // The nested archive is used up. Its items must leave the chains before the Save below, or
        // they would stand in front of every later member.
        Restore(saved);
    }

    // Each try starts from the same chains, so a nested archive without anything to search
    // leaves no trace in the next member's chain.
    Saved saved = Save();
    while (archive->NextMember()) {
        if (ExtractCurrent(*archive)) {
            // 0 is a plain document and 1 a member found deeper down; either way `current` is
            // ready to search and the caller gets 1. -1 is a nested archive with nothing to
            // search, so the next member is tried.
            if (Advance() >= 0)
                return 1;
            Restore(saved);
        } else if (archive->extractionStopped || (stop && stop->Requested())) {
            if (stop)
                stop->Request();
            break;
        }
    }
    Restore(saved);
    // A finished nested archive is let go with its copies; the outermost one is rewound.
    if (archive != root)
        manager_.Release(*archive);
    return -1;
}

bool CArchiveCursor::ExtractCurrent(CArchiveFile& archive, bool resumed) {
    const FindRecord* member = archive.CurrentMember();
    if (!member)
        return false;
    CDString name(member->name);
    // A listing dive needs just the name of a plain member, so `fileChain` gets no item. A nested
    // archive is still read, as its members cannot be listed otherwise.
    if (listOnly && !IsArchiveExtension(CDFile(name).GetExtension())) {
        image_.Close();
        current->SetPath(name);
    } else {
        if (int cap = resumed ? 0 : CapReached(archive, *member)) {
            LogMemberLine(archive.path, name, Reason(cap));
            return false;
        }
        CDString extracted;
        if (!ReadMember(archive, name, extracted))
            return false;
        // Counted after the read, so a member that failed uses up nothing of the caps.
        if (!resumed) {
            bytesExtracted_ += MemberSize(*member);
            ++membersExtracted_;
            ++archive.membersExtracted;
        }
        current->SetPath(extracted);
        AppendChainItem(fileChain, extracted);
    }
    // Only the outermost level finds the chain empty and puts the archive's name first:
    // foo.lzh;docs/inner.zip, to which the next level adds just a.txt.
    if (nameChain.GetText().IsEmpty())
        AppendChainItem(nameChain, archive.GetFileName());
    AppendChainItem(nameChain, name);
    leaf_ = &archive;
    return true;
}

// An archive member that is open already (the one the cursor resumes in) is not read again.
bool CArchiveCursor::ReadMember(CArchiveFile& archive, const char* name, CDString& copyPath) {
    image_.Close();
    searchedAhead_ = false;
    if (manager_.CanHandle(CDFile(name).GetExtension(), archiveSearch)) {
        CDString copy;
        // The manager knows an open archive by its copy path, so the path is enough here and
        // `image_` stays closed.
        if (archive.CopyPathOf(name, copy) && manager_.IsOpen(copy)) {
            copyPath = copy;
            return true;
        }
    } else if (membersAhead && &archive == root) {
        if (!archive.CopyPathOf(name, copyPath))
            return false;
        int steps = 0;
        searchedAhead_ = !archive.HoldsCopy(copyPath) &&
                         membersAhead->MemberSearched(archive.index, name, steps, aheadImage_);
        if (searchedAhead_)
            return TakeProgressSteps(archive, steps);
    }
    return archive.ReadMember(name, copyPath, image_) != CArchiveFile::Reading::failed;
}

// An Esc among the steps stops the member as it would have stopped its reading.
bool CArchiveCursor::TakeProgressSteps(CArchiveFile& archive, int steps) {
    // Runs the steps counted on the other thread as real ones here. False makes ReadMember fail,
    // so a stopped member is neither counted nor searched.
    for (int i = 0; i < steps; ++i) {
        if (ArchiverProgressStep()) {
            archive.extractionStopped = true;
            return false;
        }
    }
    return true;
}

int CArchiveCursor::CapReached(const CArchiveFile& archive, const FindRecord& member) const {
    if (membersExtracted_ >= caps.members)
        return IDS_DIVE_MEMBER_CAP;
    if (archive.membersExtracted >= caps.nestedMembers && &archive != root)
        return IDS_NESTED_MEMBER_CAP;
    uint64_t size = MemberSize(member);
    // Subtracts instead of adding, since the sum could overflow; the first test keeps the
    // difference from wrapping below zero. With a cap of 100 and 70 extracted, a member of 30
    // passes and one of 31 does not.
    if (size > caps.bytes || bytesExtracted_ > caps.bytes - size)
        return IDS_DIVE_BYTES_CAP;
    return 0;
}

bool CArchiveCursor::Answer(int advanced) {
    // 0 also answers true, but leaves `inArchive` false: the found file itself is to be searched.
    if (advanced == 1)
        inArchive = true;
    return advanced >= 0;
}

void CArchiveCursor::ClearChains() {
    nameChain.SetText("");
    fileChain.SetText("");
}

CArchiveCursor::Saved CArchiveCursor::Save() const {
    return Saved{current->path, nameChain.GetText().GetLength(), fileChain.GetText().GetLength(),
                 leaf_};
}

void CArchiveCursor::Restore(const Saved& saved) {
    current->SetPath(saved.path);
    // Cutting to the saved length drops the items added since: with 13 saved, foo.lzh;a.zip;b.txt
    // becomes foo.lzh;a.zip again.
    nameChain.SetText(CDString(nameChain.GetText().c_str(), saved.names));
    fileChain.SetText(CDString(fileChain.GetText().c_str(), saved.files));
    leaf_ = saved.leaf;
}
