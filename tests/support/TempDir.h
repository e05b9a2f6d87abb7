// A fresh temporary folder for one test, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <string>

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    // Writes bytes to a file below the folder, creating its parent folders.
    std::filesystem::path Write(const std::string& relative, const std::string& bytes) const;

private:
    std::filesystem::path path_;
};

// Runs a shell command for building a fixture; fails the test when it fails.
void RunFixtureCommand(const std::string& command);

// Takes every permission off a folder. False when this user opens it anyway (root), so the
// test has nothing to show. A TempDir gives the permissions back before it is removed.
bool LockFolder(const std::filesystem::path& folder);
