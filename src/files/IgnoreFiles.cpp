/*
 * Decides whether an entry is ignored by the .gitignore and .ignore files from its own folder up
 * to the root. Ignored climbs the folders and gets the rules of each from RulesOf, which reads and
 * parses them at the first request and then answers from a map guarded by a mutex. Lines are taken
 * apart as UTF-8 and converted to CP932 last, so a test for an ASCII byte can't hit part of a
 * longer character.
 */
#include "files/IgnoreFiles.h"

#include "platform/Cp932.h"
#include "platform/PathRules.h"

#include <fstream>
#include <optional>
#include <sstream>

namespace {

// A path without a disk form or a file that can't be opened gives an empty text, hence no rules.
std::string ReadWholeFile(const std::string& programPath) {
    std::string disk;
    if (!ProgramPathToDisk(programPath.c_str(), disk))
        return std::string();
    std::ifstream in(disk, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Trailing blanks go unless escaped with '\'.
void TrimEnd(std::string& line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) {
        if (line.size() >= 2 && line[line.size() - 2] == '\\') {
            line.erase(line.size() - 2, 1);
            break;
        }
        line.pop_back();
    }
}

std::optional<CIgnoreFiles::Rule> RuleOf(std::string line) {
    TrimEnd(line);
    if (line.empty() || line[0] == '#')
        return std::nullopt;
    bool negated = line[0] == '!';
    if (negated)
        line.erase(0, 1);
    else if (line.size() > 1 && line[0] == '\\' && (line[1] == '!' || line[1] == '#'))
        line.erase(0, 1);
    bool foldersOnly = !line.empty() && line.back() == '/';
    while (!line.empty() && line.back() == '/')
        line.pop_back();
    // Tested after the trailing '/' is gone but before the leading one goes: "build/" stays
    // unanchored, "/build" and "src/gen" are anchored.
    bool anchored = line.find('/') != std::string::npos;
    if (!line.empty() && line[0] == '/')
        line.erase(0, 1);
    std::string cp932;
    // A pattern CP932 cannot write names no file the walk visits.
    if (line.empty() || !Utf8ToCp932Exact(line, cp932))
        return std::nullopt;
    return CIgnoreFiles::Rule{CGlob(cp932), negated, foldersOnly, anchored};
}

} // namespace

CIgnoreFiles::CIgnoreFiles(std::string root) : root_(std::move(root)) {}

std::vector<CIgnoreFiles::Rule> CIgnoreFiles::ParseRules(const std::string& utf8) {
    std::vector<Rule> rules;
    std::istringstream lines(utf8);
    for (std::string line; std::getline(lines, line);) {
        if (std::optional<Rule> rule = RuleOf(line))
            rules.push_back(*rule);
    }
    return rules;
}

std::shared_ptr<const CIgnoreFiles::Rules> CIgnoreFiles::RulesOf(const std::string& folder) const {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto found = read_.find(folder);
        if (found != read_.end())
            return found->second;
    }
    auto rules = std::make_shared<Rules>(ParseRules(ReadWholeFile(folder + ".gitignore")));
    // Appended after the .gitignore rules, these win, because Ignored reads the list backwards.
    for (Rule& rule : ParseRules(ReadWholeFile(folder + ".ignore")))
        rules->push_back(std::move(rule));
    // The files are read without the lock, so two threads may both parse a folder; emplace keeps
    // the first result and both get that one.
    std::lock_guard<std::mutex> lock(mutex_);
    return read_.emplace(folder, std::move(rules)).first->second;
}

// From the entry's own folder up to the root, each file's rules from its last: the first
// that matches is the one that decides.
bool CIgnoreFiles::Ignored(const std::string& folder, const std::string& name,
                           bool isFolder) const {
    if (folder.compare(0, root_.size(), root_) != 0)
        return false;
    std::string relative = folder.substr(root_.size()) + name;
    // Folder and root must end with '/'. With root "/r/", folder "/r/a/" and name "x", base goes
    // from 5 to 3 and path from "x" to "a/x", relative to the folder whose rules are tested.
    for (std::size_t base = folder.size();;) {
        std::string path = relative.substr(base - root_.size());
        std::shared_ptr<const Rules> rules = RulesOf(folder.substr(0, base));
        for (auto rule = rules->rbegin(); rule != rules->rend(); ++rule) {
            if (rule->foldersOnly && !isFolder)
                continue;
            if (rule->glob.Matches(rule->anchored ? path : name))
                return !rule->negated;
        }
        if (base <= root_.size())
            return false;
        // Starting at base - 2 skips the folder's own trailing '/'.
        base = folder.rfind('/', base - 2) + 1;
    }
}
