/*
 * Walks a folder tree and offers a visitor the files that match the type patterns or, through an
 * archive cursor, the members of archives. Prepare settles patterns, dates and the archive switch,
 * StartRun restarts the file numbering and gives the cursor its limits, and Walk then drives the
 * visitor. The levels of the recursion share one walker, so each keeps its own search position.
 */
#include "search/DocumentSource.h"

#include "files/archives/ArchiveTypes.h"
#include "files/archives/CArchiveCursor.h"
#include "files/archives/CArchiveManager.h"
#include "platform/PathRules.h"
#include "search/FindSpec.h"
#include "settings/Options.h"

#include <algorithm>

namespace {

// The case the program gives the folders and names it visits (kept as they are on POSIX).
void ApplyVisitCase(CDString& text) {
    ApplyPathCase(text.GetBuffer(text.GetLength()));
    text.ReleaseBuffer();
}

} // namespace

CDocumentSource::CDocumentSource() = default;
CDocumentSource::~CDocumentSource() = default;

// The manager is kept by pointer and must outlive its use here. Call this before Prepare, which
// sets up the cursor only if there is one.
void CDocumentSource::UseArchives(CArchiveManager& manager) {
    ownCursor_ = std::make_unique<CArchiveCursor>(manager);
    cursor = ownCursor_.get();
    archives_ = &manager;
}

void CDocumentSource::Prepare(const FindSpec& findSpec, const char* areaPath, const char* typeText,
                              bool bSubfolders, bool bArchives) {
    subfolders = bSubfolders;
    archiveSearch = bArchives;
    listOnly = findSpec.fNoKeyword != 0;
    area.SetPath(areaPath);
    typeList.SetText(typeText);
    walker.filter.selection = findSpec.pathSelection;

    const FileConditions& conditions = findSpec.fileCond;
    int classMask = conditions.GetClassMask();
    // Judged before the archive patterns are added below, which would otherwise count among the
    // types asked for.
    if (AllArchiveTypes()) {
        if (!listOnly) {
            // The archives are found whatever their date; the date condition selects members.
            archiveSearch = true;
            // This comes first because it also sets up the cursor, while the walker still has the
            // dates; the walker alone is then set up again with 0 and 0.
            SetupWalk(classMask, conditions.GetStartTime(), conditions.GetEndTime());
            GiveAllMembers();
            walker.Setup(classMask, typeList.GetText(), 0, 0, listOnly);
            return;
        }
        archiveSearch = false; // the archives themselves are the files to list
    }
    if (archiveSearch)
        typeList.AddItems(UsableArchivePatterns());
    SetupWalk(classMask, conditions.GetStartTime(), conditions.GetEndTime());
}

void CDocumentSource::SetupWalk(int classMask, int32_t dateFrom, int32_t dateTo) {
    walker.Setup(classMask, typeList.GetText(), dateFrom, dateTo, listOnly);
    SetupCursor();
}

// Every type up to the first empty one names an archive by its extension.
bool CDocumentSource::AllArchiveTypes() const {
    // Without this check an empty list would meet the loop's end mark at once and count as all
    // archives.
    if (typeList.GetAt(0).IsEmpty())
        return false;
    for (int i = 0;; ++i) {
        CDFile item(typeList.GetAt(i));
        if (item.path.IsEmpty())
            return true;
        if (!IsArchiveExtension(item.GetExtension()))
            return false;
    }
}

void CDocumentSource::SetupCursor() {
    if (cursor)
        cursor->Setup(listOnly, archiveSearch, walker.filter);
}

// The type patterns name the archives themselves here, so they cannot serve to pick members.
void CDocumentSource::GiveAllMembers() {
    if (archives_)
        archives_->SetMemberPatterns(CTokenList("*.*"));
}

CDString CDocumentSource::UsableArchivePatterns() const {
    return archives_ ? archives_->UsablePatterns() : CDString();
}

void CDocumentSource::StartRun(CStopToken& stop, const COptions& options) {
    foundFiles_ = 0;
    if (!cursor)
        return;
    cursor->stop = &stop;
    // A negative setting is raised to 0 before the cast, which would turn it into a huge limit; 5
    // gives 5 << 20 = 5242880 bytes.
    cursor->caps.bytes = uint64_t(std::max(options.iFTMaxMBytes, 0)) << 20;
    cursor->caps.members = options.iFTMaxMembers;
    cursor->caps.nestedMembers = options.iFTMaxNestedMembers;
}

bool CDocumentSource::Walk(const char* folder, IDocumentVisitor& visitor) {
    visitor_ = &visitor;
    bool completed = WalkFolder(folder);
    visitor_ = nullptr;
    return completed;
}

// A folder's files are all visited before its subfolders, so they share one serial though the
// recursion raises it.
bool CDocumentSource::WalkFolder(const char* folder) {
    ++folderSerial_;
    CDFile dir(folder);
    ApplyVisitCase(dir.path);
    visitor_->EnteringFolder(dir.path);
    if (!WalkFiles(dir))
        return false;
    return !subfolders || WalkSubfolders(dir);
}

// The walker's open search is moved aside while a found file is visited, so that nothing
// done for the file can close it.
bool CDocumentSource::WalkFiles(CDFile& dir) {
    for (int i = 0;; ++i) {
        CDString type = typeList.GetAt(i);
        if (type.IsEmpty())
            return true;
        dir.SetFileName(type);
        bool found = walker.FindFirst(dir.path, true);
        CDirWalker::Position position = walker.SavePosition();
        while (found) {
            if (visitor_->StopRequested())
                return false;
            VisitFoundFile(dir);
            // VisitFoundFile returns nothing, so a stop during the visit is noticed here, before
            // the search goes on.
            if (visitor_->StopRequested())
                return false;
            walker.RestorePosition(std::move(position));
            found = walker.FindNext();
            position = walker.SavePosition();
        }
    }
}

// The deeper walk runs on the same walker and overwrites its record, so this level's position
// waits in a local and is put back before FindNext.
bool CDocumentSource::WalkSubfolders(CDFile& dir) {
    dir.SetFileName("*.*");
    bool found = walker.FindFirst(dir.path, false);
    CDirWalker::Position position = walker.SavePosition();
    while (found) {
        if (visitor_->StopRequested())
            return false;
        const FindRecord& entry = walker.findData;
        if (entry.attributes & FileAttr::Folder) {
            CDString sub = dir.GetDirectory();
            sub += entry.name;
            sub += kPathSeparator;
            if (!WalkFolder(sub))
                return false;
        }
        walker.RestorePosition(std::move(position));
        found = walker.FindNext();
        position = walker.SavePosition();
    }
    return true;
}

// The file the walker found, or each member of it that the archive cursor offers. A visit
// that stops the dive ends the file there.
void CDocumentSource::VisitFoundFile(CDFile& dir) {
    CDString name = walker.findData.name;
    ApplyVisitCase(name);
    dir.SetFileName(name);
    CDFile current;
    current.SetPath(dir);
    // The number is taken before the status is completed, so a file left out still uses one up.
    foundIndex_ = foundFiles_++;
    if (!walker.findData.statusRead && !visitor_->CompleteStatus(current, walker.findData)) {
        visitor_->PassedFile(foundIndex_);
        return;
    }
    bool more = true;
    if (cursor) {
        cursor->current = &current;
        more = cursor->StartFile();
    }
    while (more) {
        if (!visitor_->Visit(current))
            return;
        // Back to the found file's path before the cursor, which works on `current`, moves to the
        // next member; without a cursor the loop ends after one visit.
        current.SetPath(dir);
        more = cursor && cursor->NextFile();
    }
    visitor_->PassedFile(foundIndex_);
}

bool CDocumentSource::InArchive() const {
    return cursor && cursor->inArchive;
}

int CDocumentSource::MemberImage() const {
    return cursor ? cursor->MemberImage() : -1;
}

// Needs a cursor, unlike InArchive and MemberImage, which answer without one.
const char* CDocumentSource::DocumentChain() const {
    return cursor->nameChain.GetText();
}

// Call this during the visit: a plain file's record is the walker's current one, which changes
// when the search moves on.
void CDocumentSource::Describe(DocumentFile& file, const CDFile& current) const {
    file.folderSerial = folderSerial_;
    if (InArchive()) {
        file.SetMember(cursor->baseFolder.path, cursor->nameChain.GetText(),
                       cursor->fileChain.GetText(), current.path);
        file.record = *cursor->MemberRecord();
        return;
    }
    file.SetFile(current.path);
    file.record = walker.findData;
}

void CDocumentSource::DropExtractedCopy(int optFTRemain, bool linesFound) {
    cursor->DeleteSearchedCopy(optFTRemain, linesFound);
}
