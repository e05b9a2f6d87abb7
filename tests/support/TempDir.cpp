/*
 * Creates a uniquely named folder, fills it on request and deletes it on destruction. Cleanup
 * first restores owner permissions, because a folder locked by LockFolder could not be emptied
 * otherwise.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <gtest/gtest.h>
#include <system_error>

TempDir::TempDir() {
    // mkdtemp replaces the X's in this buffer, so path_ is taken from it only afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "zvtest-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

// Every filesystem call that reports errors here gets an error code, since an exception leaving a
// destructor would end the test program.
TempDir::~TempDir() {
    std::error_code ignored;
    // Tests may leave folders without permissions behind; give them back before removing.
    for (auto it = std::filesystem::recursive_directory_iterator(
             path_, std::filesystem::directory_options::skip_permission_denied, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        // is_directory follows links, so without the second test a link would change the
        // permissions of a folder outside. The change comes before increment, which then can enter
        // the folder.
        if (it->is_directory(ignored) && !it->is_symlink(ignored))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
    }
    // The walk yields only what lies below path_, not path_ itself.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

// Keep the argument relative: an absolute path would replace path_ in the join.
std::filesystem::path TempDir::Write(const std::string& relative, const std::string& bytes) const {
    std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
}

void RunFixtureCommand(const std::string& command) {
    int status = std::system(command.c_str());
    // ASSERT_EQ needs a void function and leaves only this one; the caller carries on after a
    // failure.
    ASSERT_EQ(status, 0) << "fixture command failed: " << command;
}

bool LockFolder(const std::filesystem::path& folder) {
    std::filesystem::permissions(folder, std::filesystem::perms::none);
    // Opening the folder is the real test, as root passes permission bits. On false the folder
    // stays without permissions.
    DIR* probe = opendir(folder.c_str());
    if (!probe)
        return true;
    closedir(probe);
    return false;
}
