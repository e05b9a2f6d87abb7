// An archiver: the walker over the members of one archive (`current`) and the extraction of
// a member into the work folder, through the archiver library of its type. One archiver
// serves every archive of its type. The null archiver of the document conversion has no
// library, so its type is never usable.
#pragma once

#include "core/text/CDString.h"
#include "files/CDFile.h"
#include "files/CDirWalker.h"
#include "files/archives/ArchiverLibrary.h"
#include "files/archives/DosStampCache.h"
#include "files/archives/ProcessWorkFolder.h"

#include <memory>

class CMemberImage;

class CArchiver : public CDirWalker {
public:
    explicit CArchiver(std::unique_ptr<IArchiverLibrary> library) : library_(std::move(library)) {}

    // Stores the type, and the work folder (without trailing separator) unless one is stored
    // already; with `load`, readies the library unless it is. Answers whether it is ready.
    virtual bool Init(int archiveType, const char* work, bool load);
    // Extracts into the folder of the run instead, which becomes the work folder at the first
    // extraction.
    void ExtractInto(CProcessWorkFolder& runFolder) { runFolder_ = &runFolder; }
    // Every member of `current` (no selection test), as find records: attributes from the
    // letters, the member path as the name, the uncompressed size, the DOS time. The search
    // path and switch are not used: an archive is always listed whole.
    bool FindFirst(const char* searchPath, bool filesOnly) override;
    bool FindNext() override;
    // Extracts the member of `current` into its extraction folder below the work folder,
    // unless the copy is there already. `destination` receives the copy's path,
    // `extractFolder` the archive's extraction folder. Answers -1 without library, 0 on
    // success, else the library's answer (ExtractResult).
    virtual int Extract(const char* memberPath, CDString& destination, CDString& extractFolder);
    // Where Extract puts the copy of the member of `current` (in `claimedFolder` once the
    // archive has one), without making anything but the folder of the run. False, logged,
    // when the member is never extracted or the run has no folder.
    bool CopyPathOf(const char* memberPath, const CDString& claimedFolder, CDString& destination);
    // Reads the member of `current` into `image`, showing what Extract shows. Answers as
    // Extract.
    int ReadMember(const char* memberPath, int occurrence, CMemberImage& image);
    // The same without any status: for a thread other than the dive's.
    int ReadMemberQuietly(const char* memberPath, int occurrence, CMemberImage& image) {
        return library_->ReadMember(Source(), memberPath, occurrence, image);
    }
    // Writes the member's `image` as its copy, as Extract would have made it: `destination`
    // receives the copy's path, `extractFolder` the archive's extraction folder. False when it
    // cannot be written (logged).
    bool WriteCopy(const char* memberPath, const CMemberImage& image, CDString& destination,
                   CDString& extractFolder);
    // Lets go of what the library keeps open between extractions.
    void ReleaseLibrary();
    bool IsLoaded() const { return loaded_; }

    int type = -1;
    CDString workFolder;
    CDFile current;           // the archive worked on
    int currentImage = -1;    // its image when it is a member read into memory
    ArchiveMemberInfo member; // the member read last

private:
    static constexpr int kFolderVariants = 100;

    bool ClaimExtractionFolder(CDString& folder);
    bool UsualExtractionFolder(CDString& usual);
    bool Refuses(const char* memberPath) const;
    static CDString CopyIn(const CDString& folder, const char* memberPath);
    void ShowStatus(const char* memberPath, bool done);
    ArchiveSource Source() const { return {current.path, currentImage}; }

    CProcessWorkFolder* runFolder_ = nullptr;
    std::unique_ptr<IArchiverLibrary> library_;
    std::unique_ptr<IMemberListing> listing_;
    CDosStampCache stamps_;
    bool loaded_ = false;
};

class CNullArchiver : public CArchiver {
public:
    CNullArchiver() : CArchiver(nullptr) {}
    bool Init(int archiveType, const char* work, bool load) override;
    int Extract(const char* memberPath, CDString& destination, CDString& extractFolder) override;
};

// The extraction folder of an archive: the work folder, a separator, the archive's file name
// and a suffix made from its full path, so that archives of the same name in different
// folders never share their copies. For an archive extracted from another one the suffix is
// made from its path below the work folder, the same in every run.
CDString ExtractionFolderOf(const char* workFolder, const CDString& archivePath);
