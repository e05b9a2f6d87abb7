// The archiver library of LZH and ZIP archives, on libarchive. Extraction keeps the archive
// open between calls and reads on from the member extracted last, so extracting the members
// of an archive in their order reads it once.
#pragma once

#include "files/archives/ArchiverLibrary.h"
#include "files/archives/LibarchiveReader.h"

#include <memory>
#include <string>

class CLibarchiveLibrary : public IArchiverLibrary {
public:
    explicit CLibarchiveLibrary(ArchiveFormat format) : format_(format) {}

    // Ready when libarchive (3 or later) reads the format with names in ISO-8859-1 and the
    // UTF-8 locale exists, which exact names need.
    bool Load() override;
    std::unique_ptr<IMemberListing> OpenArchive(const ArchiveSource& archive) override;
    int Extract(const ArchiveSource& archive, const char* memberPath, const char* workFolder,
                const char* destination) override;
    int ReadMember(const ArchiveSource& archive, const char* memberPath,
                   CMemberImage& image) override;
    void Release() override { session_.reset(); }

private:
    // Locates the member, checks it, lets `create` ready the writer and streams the member's
    // data into it; logs every answer but erOk.
    template <class Writer, class Create>
    int Unpack(const ArchiveSource& archive, const char* memberPath, Writer& writer, Create create);
    // Positions the session on the member: forward from where it stands, then round from the
    // start up to there. erOk or erFailed.
    int Locate(const ArchiveSource& archive, const char* memberPath, Reason& error);
    // Reads on until the member, the end, or `headerLimit` headers read in all.
    int ScanFor(const char* memberPath, int headerLimit, Reason& error);
    bool Reopen(const ArchiveSource& archive, Reason& error);
    // Streams the data of the located member into `writer`, block by block.
    template <class Writer> int Stream(Writer& writer, Reason& error);

    ArchiveFormat format_;
    std::unique_ptr<CLibarchiveReader> session_;
    std::string scannedPath_; // the path of the header read last, kept for its capacity
};
