// A glob as shells and ignore files write it: `*` any run of characters but '/', `**` any
// run including '/', `?` one character, `[...]` one of a set (ranges, `!` or `^` to negate),
// `{a,b}` one of the alternatives, `\` takes the next character as it is. Texts and patterns
// are CP932, compared character by character and case-sensitively, as POSIX names are.
#pragma once

#include <string>
#include <vector>

class CGlob {
public:
    explicit CGlob(const std::string& pattern);

    bool Matches(const std::string& text) const;
    // Matches the whole text or one of its trailing parts that begin after a '/'.
    bool MatchesSuffix(const std::string& text) const;

    const std::string& Text() const { return pattern_; }

private:
    std::string pattern_;
    std::vector<std::string> alternatives_; // the pattern with its braces expanded
};
