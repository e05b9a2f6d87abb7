// Which files and folders of a tree a walk takes beyond the file types: name globs to take
// and to leave out, folder globs to leave out, the tree's ignore files, a depth limit, or
// one file alone. A walker on disk asks it about every entry it keeps (archive members are
// chosen by the file types alone). It is read by the dive and the walk ahead at once.
#pragma once

#include "files/GlobPattern.h"
#include "files/IgnoreFiles.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class IPathSelection {
public:
    virtual ~IPathSelection() = default;
    // `folder`: the program path of the folder searched, ending with '/'; `name` the entry.
    virtual bool KeepsFile(const std::string& folder, const std::string& name) const = 0;
    virtual bool EntersFolder(const std::string& folder, const std::string& name) const = 0;
};

class CPathSelection : public IPathSelection {
public:
    struct NameGlob {
        CGlob glob;
        bool include; // a glob of files to take, else of files to leave out
    };
    struct Rules {
        std::vector<NameGlob> files; // in the order given
        std::vector<CGlob> excludeFolders;
        bool ignoreFiles = false;    // honour .gitignore and .ignore, and leave out .git
        std::optional<int> maxDepth; // files directly in the root are at depth 1
        std::string onlyFile;        // a name: the only file of the root taken
    };

    // `root`: the top of the walk, a program path ending with '/'.
    CPathSelection(std::string root, Rules rules);

    bool KeepsFile(const std::string& folder, const std::string& name) const override;
    bool EntersFolder(const std::string& folder, const std::string& name) const override;

    // Nothing to decide: every entry is kept.
    bool KeepsAll() const;

private:
    // The path from the root; false when `folder` is not below it.
    bool Relative(const std::string& folder, const std::string& name, std::string& path) const;
    bool NameGlobsTake(const std::string& path) const;

    std::string root_;
    Rules rules_;
    std::unique_ptr<CIgnoreFiles> ignoreFiles_;
};
