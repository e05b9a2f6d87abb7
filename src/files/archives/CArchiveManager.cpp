#include "files/archives/CArchiveManager.h"

#include "files/archives/ArchiveChain.h"
#include "files/archives/WorkFolderFiles.h"

CArchiveManager::CArchiveManager(ArchiverSwitch switchOf, ArchiverLibraryFactory makeLibrary)
    : switchOf_(std::move(switchOf)), makeLibrary_(std::move(makeLibrary)) {}

CArchiveManager::~CArchiveManager() {
    // The destructor of an archive reads its archiver's work folder, so the opposite order would
    // use freed memory.
    archives_.clear();
    for (auto& archiver : archivers_)
        archiver.reset();
}

void CArchiveManager::CreateArchivers(const char* workFolder) {
    runFolder_.Place(workFolder);
    for (int type = 0; type < kArchiverCount; ++type) {
        if (archivers_[type])
            continue;
        if (type == atDocument)
            archivers_[type] = std::make_unique<CNullArchiver>();
        else
            archivers_[type] = std::make_unique<CArchiver>(makeLibrary_(type));
        archivers_[type]->Init(type, workFolder, true);
        archivers_[type]->ExtractInto(runFolder_);
    }
}

bool CArchiveManager::IsLoaded(int type) const {
    // The range test comes first and guards the array index.
    return type >= 0 && type < kArchiverCount && archivers_[type] && archivers_[type]->IsLoaded();
}

bool CArchiveManager::IsUsable(int type) const {
    // The switch is asked at every call, so a changed setting counts from the next file on.
    return IsLoaded(type) && switchOf_(type) != 0;
}

bool CArchiveManager::AnyUsable() const {
    return IsUsable(atLzh) || IsUsable(atZip) || IsUsable(atArj);
}

CDString CArchiveManager::UsablePatterns() const {
    CDString patterns;
    for (int type = 0; type < kArchiverCount; ++type) {
        if (!IsUsable(type))
            continue;
        if (!patterns.IsEmpty())
            patterns += ';';
        patterns += "*.";
        patterns += ArchiveExtensionOf(type);
    }
    return patterns;
}

bool CArchiveManager::CanHandle(const char* extension, bool archiveSearch) const {
    int type = ArchiveTypeOf(extension);
    return IsUsable(type) && (archiveSearch || !IsArchiveType(type));
}

CArchiveFile* CArchiveManager::GetArchive(const CDFile& file, bool archiveSearch,
                                          CMemberImage* image) {
    const char* extension = file.GetExtension();
    if (!CanHandle(extension, archiveSearch))
        return nullptr;
    auto found = archives_.find(file.path.c_str());
    if (found != archives_.end())
        return found->second.get();
    int type = ArchiveTypeOf(extension);
    if (type != atLzh && type != atZip)
        return nullptr;
    auto archive = std::make_unique<CArchiveFile>();
    if (!archive->OpenArchive(*archivers_[type], file.path, image))
        return nullptr;
    CArchiveFile* opened = archive.get();
    archives_.emplace(file.path.c_str(), std::move(archive));
    return opened;
}

void CArchiveManager::SetFilter(const FileFilter& filter) {
    for (auto& archiver : archivers_)
        if (archiver)
            archiver->filter = filter;
}

void CArchiveManager::SetMemberPatterns(const CTokenList& patterns) {
    for (auto& archiver : archivers_)
        if (archiver)
            archiver->filter.patterns.SetText(patterns.GetText());
}

void CArchiveManager::RewindAll() {
    // A stopped dive leaves archives standing on some member, and the cursor would resume from
    // there instead of the start.
    for (auto& entry : archives_)
        entry.second->Rewind();
    for (auto& archiver : archivers_)
        if (archiver)
            archiver->ReleaseLibrary();
}

void CArchiveManager::Release(const CArchiveFile& archive) {
    std::erase_if(archives_, [&](const auto& entry) { return entry.second.get() == &archive; });
}

// For the names foo.zip;inner.zip;a.txt, `file` starts as foo.zip in the base folder. Step 1
// extracts inner.zip and makes its copy item 0 of the file chain; step 2 opens that copy, extracts
// a.txt and makes it item 1. On failure `file` and the chain keep the levels already done.
bool CArchiveManager::ExtractForOpen(CDFile& file, const char* baseFolder,
                                     const CTokenList& nameChain, CTokenList& fileChain) {
    file.SetDirectory(baseFolder);
    file.SetFileName(nameChain.GetAt(0));
    for (int i = 1; !nameChain.GetAt(i).IsEmpty(); ++i) {
        CDString member = nameChain.GetAt(i);
        CArchiveFile* archive = GetArchive(file, true);
        // FindMember leaves the archive's position alone, so opening a result does not disturb the
        // cursor.
        if (!archive || !archive->FindMember(member))
            return false;
        CDString extracted;
        if (!archive->ExtractMember(member, extracted))
            return false;
        SetChainItem(fileChain, i - 1, extracted);
        file.SetPath(extracted);
    }
    return true;
}

const CDString& CArchiveManager::WorkFolder() const {
    return runFolder_.Path();
}

bool CArchiveManager::HoldsCopy(const char* copy) const {
    const CDString& work = WorkFolder();
    return !work.IsEmpty() && WorkFileExists(copy, work);
}
