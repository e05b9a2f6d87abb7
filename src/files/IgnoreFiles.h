// The ignore files of a folder tree, as git and rg read them: in each folder `.gitignore`,
// then `.ignore` (whose rules come later and so win), one pattern a line. '#' begins a
// comment, '!' takes a name back, a trailing '/' names folders only, a pattern with a '/'
// elsewhere is taken from its file's folder, one without matches a name at any depth. A
// deeper file's rules come after those of the folders above it; the last rule that matches
// decides. Only the files inside the searched tree count. Each folder's files are read
// once, on first use, from any thread.
#pragma once

#include "files/GlobPattern.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CIgnoreFiles {
public:
    // `root`: the top of the tree, a program path ending with '/'.
    explicit CIgnoreFiles(std::string root);

    // Whether the entry `name` in `folder` (a program path at or below the root, ending
    // with '/') is ignored.
    bool Ignored(const std::string& folder, const std::string& name, bool isFolder) const;

    // The rules of one ignore file's text (UTF-8), in its order.
    struct Rule {
        CGlob glob;
        bool negated;
        bool foldersOnly;
        bool anchored; // matched against the path from the file's folder, not the name
    };
    static std::vector<Rule> ParseRules(const std::string& utf8);

private:
    using Rules = std::vector<Rule>;
    std::shared_ptr<const Rules> RulesOf(const std::string& folder) const;

    std::string root_;
    mutable std::mutex mutex_;
    mutable std::map<std::string, std::shared_ptr<const Rules>> read_;
};
