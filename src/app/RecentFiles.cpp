/*
 * Keeps a capped list of paths, newest at index 0, and maps index 0 to the key File1 when it is
 * loaded or saved.
 */
#include "app/RecentFiles.h"

#include "platform/ProfileFile.h"

#include <algorithm>

namespace {

constexpr const char* kSection = "Recent File List";

std::string KeyOf(int index) {
    return "File" + std::to_string(index + 1);
}

} // namespace

void CRecentFiles::Load(CProfileFile& profile) {
    paths_.clear();
    for (int i = 0; i < capacity_; ++i) {
        std::string path = profile.GetString(kSection, KeyOf(i).c_str());
        if (!path.empty())
            paths_.push_back(path);
    }
}

void CRecentFiles::Save(CProfileFile& profile) const {
    ProfileEntries entries;
    for (int i = 0; i < Count(); ++i)
        entries.emplace_back(KeyOf(i), paths_[i]);
    profile.ReplaceSection(kSection, entries);
}

void CRecentFiles::Add(const std::string& path) {
    if (path.empty())
        return;
    // Removing an equal path first turns a repeat into a move: with a capacity of 4, adding c to
    // a, b, c, d gives c, a, b, d.
    std::erase(paths_, path);
    paths_.insert(paths_.begin(), path);
    if (Count() > capacity_)
        paths_.resize(capacity_);
}

void CRecentFiles::Remove(int index) {
    if (index >= 0 && index < Count())
        paths_.erase(paths_.begin() + index);
}
