// The archiver library of LZH and ZIP archives, on libarchive. Extraction keeps the archive
// open between calls and reads on from the member extracted last, so extracting the members
// of an archive in their order reads it once.
#pragma once

#include "files/archives/ArchiverLibrary.h"
#include "files/archives/LibarchiveReader.h"

#include <memory>
#include <string>
#include <unordered_map>

class CLibarchiveLibrary : public IArchiverLibrary {
public:
    explicit CLibarchiveLibrary(ArchiveFormat format) : format_(format) {}

    // Ready when libarchive (3 or later) reads the format with names in ISO-8859-1 and the
    // UTF-8 locale exists, which exact names need.
    bool Load() override;
    std::unique_ptr<IMemberListing> OpenArchive(const ArchiveSource& archive) override;
    int Extract(const ArchiveSource& archive, const char* memberPath, const char* workFolder,
                const char* destination) override;
    int ReadMember(const ArchiveSource& archive, const char* memberPath, int occurrence,
                   CMemberImage& image) override;
    void Release() override { session_.reset(); }

private:
    // Locates the member, checks it, lets `create` ready the writer and streams the member's
    // data into it; logs every answer but erOk.
    template <class Writer, class Create>
    int Unpack(const ArchiveSource& archive, const char* memberPath, int occurrence, Writer& writer,
               Create create);
    // Positions the session on the `occurrence`-th member of that path (counting from 1: an
    // archive may hold a path twice). erOk or erFailed.
    int Locate(const ArchiveSource& archive, const char* memberPath, int occurrence, Reason& error);
    // Reads on until that member or the end.
    int ScanFor(const char* memberPath, int occurrence, Reason& error);
    // How many members of that path the session has read.
    int TimesSeen(const char* memberPath) const;
    bool Reopen(const ArchiveSource& archive, Reason& error);
    // Streams the data of the located member into `writer`, block by block.
    template <class Writer> int Stream(Writer& writer, Reason& error);

    ArchiveFormat format_;
    std::unique_ptr<CLibarchiveReader> session_;
    std::string scannedPath_; // the path of the header read last, kept for its capacity
    std::unordered_map<std::string, int> seen_; // members of each path the session read
};
