// The archive manager: the archivers by type and every archive opened during the run, with
// its member list, looked up by exact path. One for the program's life; its extraction
// folders lie in a folder of its own inside the work folder, removed when it is destroyed.
#pragma once

#include "core/text/CDString.h"
#include "files/FileFilter.h"
#include "files/archives/ArchiveTypes.h"
#include "files/archives/ArchiverLibrary.h"
#include "files/archives/CArchiveFile.h"
#include "files/archives/CArchiver.h"
#include "files/archives/ProcessWorkFolder.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

// The user's switch of an archive type (fFTLha, fFTZip: COptions::IsArchiverEnabled); the
// front end answers it from the settings.
using ArchiverSwitch = std::function<int(int type)>;
// The library of an archive type; tests give one that fails its checks.
using ArchiverLibraryFactory = std::function<std::unique_ptr<IArchiverLibrary>(int type)>;

class CArchiveManager {
public:
    explicit CArchiveManager(ArchiverSwitch switchOf,
                             ArchiverLibraryFactory makeLibrary = MakeArchiverLibrary);
    // The archives first (each removes its extraction folder), then the archivers.
    ~CArchiveManager();
    CArchiveManager(const CArchiveManager&) = delete;
    CArchiveManager& operator=(const CArchiveManager&) = delete;

    // Creates and readies the archivers that do not exist yet, to extract into a folder of
    // this run inside `workFolder`; a later call with another work folder changes nothing
    // (it takes effect at the next start).
    void CreateArchivers(const char* workFolder);
    // The type's archiver exists and its library is loaded, whatever its switch says.
    bool IsLoaded(int type) const;
    // The type's library is ready and its switch is on.
    bool IsUsable(int type) const;
    bool AnyUsable() const; // LZH, ZIP or ARJ
    // "*." and the extension of each usable type, in type order (e.g. "*.lzh;*.zip").
    CDString UsablePatterns() const;
    // The extension's type is usable, and archives are searched or the type holds no members.
    bool CanHandle(const char* extension, bool archiveSearch) const;
    // The open archive of that path, opened (and listed) on first use; null when the file is
    // no archive that can be handled. An archive opened from `image` (a member read into
    // memory that the path names) takes the image.
    CArchiveFile* GetArchive(const CDFile& file, bool archiveSearch, CMemberImage* image = nullptr);
    // An archive of that path is open.
    bool IsOpen(const char* path) const { return archives_.count(path) != 0; }
    // Copies the dive's file selection into every archiver.
    void SetFilter(const FileFilter& filter);
    void SetMemberPatterns(const CTokenList& patterns);
    // Every open archive back before its first member; the libraries let go of what they keep
    // open between extractions.
    void RewindAll();
    // Closes an open archive and removes its extraction folder with the copies in it.
    void Release(const CArchiveFile& archive);
    int OpenArchives() const { return static_cast<int>(archives_.size()); }
    // Makes sure the member of a result entry is extracted: `file` takes the archive (the
    // base folder and the first name of the name chain), then for each further level the
    // member's copy, which also becomes item i-1 of the file chain. False when a level
    // cannot be opened or extracted.
    bool ExtractForOpen(CDFile& file, const char* baseFolder, const CTokenList& nameChain,
                        CTokenList& fileChain);
    // The folder of this run inside the work folder, where the archivers extract; empty until
    // the first extraction.
    const CDString& WorkFolder() const;
    // The work folder of the settings, which holds the folders of every run.
    const CDString& SharedWorkFolder() const { return runFolder_.Shared(); }
    // `copy` is an extracted copy that may be opened: a regular file in this run's folder, in
    // folders of this user closed to everyone else. A copy another run made is made again.
    bool HoldsCopy(const char* copy) const;

private:
    ArchiverSwitch switchOf_;
    ArchiverLibraryFactory makeLibrary_;
    CProcessWorkFolder runFolder_; // destroyed after the archives and their folders
    std::unique_ptr<CArchiver> archivers_[kArchiverCount];
    std::map<std::string, std::unique_ptr<CArchiveFile>> archives_;
};
