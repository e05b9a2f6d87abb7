// Private profile (INI) files: sections of key=value lines. Section and key names match
// without regard to the case
// of ASCII letters; values come back trimmed of spaces and tabs and cut to kProfileValueMax
// bytes; a missing file, section or key reads as the default. Text is stored byte for byte
// (CP932 included) and lines the reader does not understand are kept as they are.
//
// Each file has one in-memory copy, shared by every caller that opens the same path, parsed
// on first use. Changes somebody else makes to the file are taken in when the path is opened
// again and before each write (the file's bytes are compared with the copy's), so an object
// that opens the file to read its settings reads what the disk holds.
//
// Each write replaces the whole file atomically (a temporary file in the same folder,
// flushed to disk, then renamed over the old one), so the file is always either the old or
// the new content. A write that changes nothing in the file's bytes leaves the file alone. A
// ProfileBatch gathers many writes into one replacement.
#pragma once

#include "platform/Reason.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The most bytes of a value a read answers (what fits a 260-byte buffer with its zero).
constexpr int kProfileValueMax = 259;

using ProfileEntries = std::vector<std::pair<std::string, std::string>>; // key, value

class CProfileFile {
public:
    // The shared copy of the file at `path` (a native path). An empty path is a profile
    // without a file: it reads as empty and refuses every write.
    static CProfileFile& Open(const std::string& path);

    CProfileFile(const CProfileFile&) = delete;
    CProfileFile& operator=(const CProfileFile&) = delete;
    ~CProfileFile();

    const std::string& GetPath() const { return path_; }

    // A private copy lives only as long as the run that made it: it is read once, and its
    // writes change the copy in memory only, never the file.
    void MarkPrivateCopy() { privateCopy_ = true; }

    std::string GetString(const char* section, const char* key, const char* defaultValue = "");
    // A decimal number with an optional sign; a missing or empty value answers the default,
    // a value without digits answers 0; values beyond the int range saturate.
    int GetInt(const char* section, const char* key, int defaultValue);
    // The key names of a section, in file order (the first section of that name).
    std::vector<std::string> GetKeys(const char* section);

    // Writes answer whether the change reached the disk; inside a ProfileBatch they change
    // the in-memory copy only and answer true, and the batch reports. After a failed write
    // the in-memory copy is what the disk still holds, and LastError tells why.
    bool WriteString(const char* section, const char* key, const char* value);
    bool WriteInt(const char* section, const char* key, int value);
    // Removes every section of that name.
    bool DeleteSection(const char* section);
    // Removes the key from the first section of that name (nothing when it is not there).
    bool DeleteKey(const char* section, const char* key);
    // The section afterwards holds exactly these lines, in this order, where the section
    // stood (or at the end of the file); further sections of the same name are removed.
    bool ReplaceSection(const char* section, const ProfileEntries& entries);

    // How often the file has been parsed since it was first opened.
    int ParseCount() const { return parseCount_; }
    // Why the last read or write failed (empty when nothing failed).
    const Reason& LastError() const { return lastError_; }

private:
    friend class ProfileBatch;
    struct Document;
    struct DiskRead {
        enum State { Missing, Read, Failed } state = Missing;
        std::string bytes;
        int error = 0;
    };

    explicit CProfileFile(std::string path);
    void EnsureLoaded();
    void Revalidate();
    DiskRead ReadDisk() const;
    void Adopt(const DiskRead& read);
    template <class Change> bool Apply(Change change);
    bool Flush();
    // The copy becomes what the disk held when it was last read or written.
    void TakeDiskCopy();
    bool WriteToDisk(const std::string& bytes);
    void BeginBatch();
    bool EndBatch();

    std::string path_;
    std::unique_ptr<Document> doc_;
    DiskRead::State diskState_ = DiskRead::Missing; // what the disk held when last read or written
    std::string diskBytes_;
    bool loaded_ = false;
    bool privateCopy_ = false;
    bool readFailed_ = false;
    int batchDepth_ = 0;
    bool batchFailed_ = false;
    bool batchChanged_ = false; // the open batch changed the copy: the disk is behind it
    int parseCount_ = 0;
    Reason lastError_;
};

// Writes made to the file while the outermost batch is open are applied in memory and
// written out in one replacement of the file when it ends. Batches may nest; only the
// outermost one writes.
class ProfileBatch {
public:
    explicit ProfileBatch(CProfileFile& file);
    ~ProfileBatch(); // commits when Commit was not called (a failure stays in LastError)
    ProfileBatch(const ProfileBatch&) = delete;
    ProfileBatch& operator=(const ProfileBatch&) = delete;

    // Ends the batch. The outermost batch answers whether every write made inside it
    // reached the disk; a nested one answers true and leaves the answer to the outermost.
    bool Commit();

private:
    CProfileFile& file_;
    bool open_ = true;
};
