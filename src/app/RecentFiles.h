// The recent file list: the last tag files opened or saved, newest first, kept in the
// settings file's section "Recent File List" under the keys File1 to File4.
#pragma once

#include <string>
#include <vector>

class CProfileFile;

class CRecentFiles {
public:
    explicit CRecentFiles(int capacity) : capacity_(capacity) {}

    void Load(CProfileFile& profile);
    // Writes the list; inside the caller's profile batch this joins its one write.
    void Save(CProfileFile& profile) const;

    // Puts `path` (CP932) first, once, dropping the oldest beyond the capacity.
    void Add(const std::string& path);
    void Remove(int index);

    int Count() const { return static_cast<int>(paths_.size()); }
    const std::string& At(int index) const { return paths_[index]; }

private:
    int capacity_;
    std::vector<std::string> paths_;
};
