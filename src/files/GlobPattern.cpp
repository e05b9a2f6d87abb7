/*
 * Expands the braces of a pattern once, at construction, into plain alternatives, then tries these
 * in turn against a text by backtracking until one fits. Expansion and matching step by whole
 * CP932 characters, because a trail byte can have the value of '[', ']', '\', '{' or '}' and would
 * otherwise be taken for syntax. Backslashes survive the expansion, so the matching still sees
 * which characters are escaped.
 */
#include "files/GlobPattern.h"

#include "platform/Cp932.h"

namespace {

// Bytes of the character at `at` (1, or 2 for a double-byte character).
std::size_t CharLength(const std::string& text, std::size_t at) {
    // A lead byte that ends the text counts as one byte, so the callers don't read a trail byte
    // that isn't there.
    return IsCp932LeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
}

// A double-byte character gives lead * 256 + trail, so 0x82 0xA0 becomes 0x82A0. Such codes lie
// above all single bytes, which keeps them out of a range like [a-z].
unsigned int CharCode(const std::string& text, std::size_t at) {
    unsigned int code = static_cast<unsigned char>(text[at]);
    if (CharLength(text, at) == 2)
        code = code * 256 + static_cast<unsigned char>(text[at + 1]);
    return code;
}

// The end of the brace group opening at `open`, or npos when it is not closed.
std::size_t BraceEnd(const std::string& text, std::size_t open) {
    // Counts the groups still open: in "{a,{b,c}}" the inner '}' lowers it from 2 to 1 and the
    // last one to 0.
    int depth = 0;
    for (std::size_t i = open; i < text.size(); i += CharLength(text, i)) {
        if (text[i] == '\\')
            i += 1;
        else if (text[i] == '{')
            ++depth;
        else if (text[i] == '}' && --depth == 0)
            return i;
    }
    return std::string::npos;
}

// The first brace group expanded, then the rest recursively; an unclosed brace is literal.
void ExpandBraces(const std::string& text, std::vector<std::string>& out) {
    for (std::size_t i = 0; i < text.size(); i += CharLength(text, i)) {
        if (text[i] == '\\') {
            // Together with the loop's own step this passes the escaped character, so "\{" opens
            // no group.
            i += 1;
            continue;
        }
        if (text[i] != '{')
            continue;
        std::size_t close = BraceEnd(text, i);
        if (close == std::string::npos)
            break;
        std::string head = text.substr(0, i);
        std::string tail = text.substr(close + 1);
        int depth = 0;
        std::size_t start = i + 1;
        for (std::size_t k = i + 1; k <= close; k += CharLength(text, k)) {
            if (text[k] == '\\') {
                k += 1;
                continue;
            }
            if (text[k] == '{')
                ++depth;
            else if (text[k] == '}' && depth > 0)
                --depth;
            else if ((text[k] == ',' && depth == 0) || k == close) {
                // Only commas at depth 0 separate alternatives. Expanding the joined text again
                // resolves nested and later groups: "a{b,{c,d}}" gives "ab" and "a{c,d}", and the
                // latter "ac" and "ad".
                ExpandBraces(head + text.substr(start, k - start) + tail, out);
                start = k + 1;
            }
        }
        return;
    }
    // Reached without a closed group, so each expansion ends in at least one alternative.
    out.push_back(text);
}

// A set `[...]` at `at` against the character `code`; `end` is set past the set. False with
// `end` at npos when the set is not closed (the '[' is then literal).
bool SetMatches(const std::string& p, std::size_t at, unsigned int code, std::size_t& end) {
    std::size_t i = at + 1;
    bool negate = i < p.size() && (p[i] == '!' || p[i] == '^');
    if (negate)
        ++i;
    bool found = false;
    // A ']' in first place, also after the negation, is a member: "[]a]" holds ']' and 'a'.
    bool first = true;
    while (i < p.size() && (first || p[i] != ']')) {
        first = false;
        if (p[i] == '\\' && i + 1 < p.size())
            ++i;
        unsigned int low = CharCode(p, i);
        i += CharLength(p, i);
        unsigned int high = low;
        // A '-' right before the closing ']' is a member and makes no range: "[a-]" holds 'a' and
        // '-'.
        if (i + 1 < p.size() && p[i] == '-' && p[i + 1] != ']') {
            ++i;
            if (p[i] == '\\' && i + 1 < p.size())
                ++i;
            high = CharCode(p, i);
            i += CharLength(p, i);
        }
        found = found || (code >= low && code <= high);
    }
    if (i >= p.size()) {
        end = std::string::npos;
        return false;
    }
    end = i + 1;
    return found != negate;
}

// Matches p from pi against t from ti, both at the start of a character; the rest of the text must
// be used up entirely. Only stars recurse, everything else advances in the loop.
bool Match(const std::string& p, std::size_t pi, const std::string& t, std::size_t ti) {
    while (pi < p.size()) {
        char c = p[pi];
        if (c == '*') {
            bool crossing = pi + 1 < p.size() && p[pi + 1] == '*';
            std::size_t next = pi + (crossing ? 2 : 1);
            // "**/" also stands for no folder at all.
            if (crossing && next < p.size() && p[next] == '/' && Match(p, next + 1, t, ti))
                return true;
            // Tries the rest of the pattern after each longer run, the empty one first: "*.h" on
            // "a.h" fails at k = 0 and fits at k = 1. A single star still tries the place before a
            // '/', then gives up.
            for (std::size_t k = ti;; k += CharLength(t, k)) {
                if (Match(p, next, t, k))
                    return true;
                if (k >= t.size() || (!crossing && t[k] == '/'))
                    return false;
            }
        }
        // Tested after the star, which may match nothing at the end of the text; the other
        // elements need a character.
        if (ti >= t.size())
            return false;
        std::size_t length = CharLength(t, ti);
        if (c == '?') {
            if (t[ti] == '/')
                return false;
            ++pi;
        } else if (c == '[') {
            std::size_t end = 0;
            // A '/' is refused before the set is read, so not even "[!a]" matches a separator.
            bool in = t[ti] != '/' && SetMatches(p, pi, CharCode(t, ti), end);
            if (end == std::string::npos) { // an unclosed '[' stands for itself
                if (t[ti] != '[')
                    return false;
                ++pi;
            } else if (!in) {
                return false;
            } else {
                pi = end;
            }
        } else {
            if (c == '\\' && pi + 1 < p.size())
                ++pi;
            std::size_t plength = CharLength(p, pi);
            if (plength != length || p.compare(pi, plength, t, ti, length) != 0)
                return false;
            pi += plength;
        }
        ti += length;
    }
    return ti == t.size();
}

} // namespace

CGlob::CGlob(const std::string& pattern) : pattern_(pattern) {
    ExpandBraces(pattern, alternatives_);
}

bool CGlob::Matches(const std::string& text) const {
    for (const std::string& alternative : alternatives_) {
        if (Match(alternative, 0, text, 0))
            return true;
    }
    return false;
}

bool CGlob::MatchesSuffix(const std::string& text) const {
    if (Matches(text))
        return true;
    // Searching bytes is enough here, since '/' lies below the range of trail bytes. "*.c" misses
    // "src/a.c" as a whole but matches its part "a.c".
    for (std::size_t slash = text.find('/'); slash != std::string::npos;
         slash = text.find('/', slash + 1)) {
        if (slash + 1 < text.size() && text[slash + 1] != '/' && Matches(text.substr(slash + 1)))
            return true;
    }
    return false;
}
