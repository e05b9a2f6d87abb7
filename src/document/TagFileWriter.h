// Writes a file so that its old content survives any failure: the bytes go to a temporary
// file in the same folder, which replaces the file by a rename only once everything reached
// the disk. A writer that is not committed removes its temporary file.
#pragma once

#include <cstdio>
#include <string>

class CTagFileWriter {
public:
    explicit CTagFileWriter(std::string diskPath);
    ~CTagFileWriter();
    CTagFileWriter(const CTagFileWriter&) = delete;
    CTagFileWriter& operator=(const CTagFileWriter&) = delete;

    // Creates the temporary file; false (ErrorNumber tells why) when it cannot be made.
    bool Begin();
    // The temporary file to write into, between Begin and Commit.
    std::FILE* File() const { return file_; }
    // Flushes, closes and renames the temporary file over the final one.
    bool Commit();
    int ErrorNumber() const { return error_; }

private:
    bool Fail();
    void Discard();

    std::string path_;
    std::string tempPath_;
    std::FILE* file_ = nullptr;
    int error_ = 0;
};
