/*
 * Answers a walker's questions one entry at a time: folder and name become a path from the root,
 * and the rules may then refuse it in turn. The ignore files come last, so a name already refused
 * never causes them to be read. The rules are not changed after construction, and the ignore files
 * guard their own cache with a mutex, so threads can ask at once.
 */
#include "files/PathSelection.h"

#include <algorithm>

CPathSelection::CPathSelection(std::string root, Rules rules)
    : root_(std::move(root)), rules_(std::move(rules)) {
    if (rules_.ignoreFiles)
        ignoreFiles_ = std::make_unique<CIgnoreFiles>(root_);
}

bool CPathSelection::KeepsAll() const {
    return rules_.files.empty() && rules_.excludeFolders.empty() && !rules_.ignoreFiles &&
           !rules_.maxDepth && rules_.onlyFile.empty();
}

bool CPathSelection::Relative(const std::string& folder, const std::string& name,
                              std::string& path) const {
    // A plain prefix test, which needs the root's final '/': with root "a/b/", folder "a/bc/" is
    // outside, while "a/b/c/" with name "d" gives "c/d". Both callers keep what is outside.
    if (folder.compare(0, root_.size(), root_) != 0)
        return false;
    path = folder.substr(root_.size()) + name;
    return true;
}

// As grep reads them: the last glob that matches decides; when none does, a file is taken
// unless the first glob given is one of files to take.
bool CPathSelection::NameGlobsTake(const std::string& path) const {
    auto last = std::find_if(rules_.files.rbegin(), rules_.files.rend(),
                             [&](const NameGlob& g) { return g.glob.MatchesSuffix(path); });
    if (last != rules_.files.rend())
        return last->include;
    return rules_.files.empty() || !rules_.files.front().include;
}

bool CPathSelection::KeepsFile(const std::string& folder, const std::string& name) const {
    std::string path;
    if (!Relative(folder, name, path))
        return true;
    // A lone file is decided here, without globs, depth or ignore files.
    if (!rules_.onlyFile.empty())
        return folder == root_ && name == rules_.onlyFile;
    long depth = 1 + std::count(path.begin(), path.end(), '/');
    if (rules_.maxDepth && depth > *rules_.maxDepth)
        return false;
    if (!NameGlobsTake(path))
        return false;
    return !ignoreFiles_ || !ignoreFiles_->Ignored(folder, name, false);
}

bool CPathSelection::EntersFolder(const std::string& folder, const std::string& name) const {
    std::string path;
    if (!Relative(folder, name, path))
        return true;
    // The folder's own depth. Its files lie one deeper, hence >= here but > for files: at a limit
    // of 1, folder "a" (depth 1) is not entered.
    long depth = 1 + std::count(path.begin(), path.end(), '/');
    if (!rules_.onlyFile.empty() || (rules_.maxDepth && depth >= *rules_.maxDepth))
        return false;
    if (std::any_of(rules_.excludeFolders.begin(), rules_.excludeFolders.end(),
                    [&](const CGlob& glob) { return glob.MatchesSuffix(path); }))
        return false;
    if (!ignoreFiles_)
        return true;
    return name != ".git" && !ignoreFiles_->Ignored(folder, name, true);
}
