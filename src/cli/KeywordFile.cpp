#include "cli/KeywordFile.h"

#include "cli/CliMessages.h"
#include "core/keyword/MetaCharSet.h"
#include "core/text/PrivateForms.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

bool StandardMetaChars(const CMetaCharSet& metaChars) {
    CMetaCharSet standard;
    for (int i = 0; i < CMetaCharSet::nMetaChars; ++i) {
        if (!(metaChars.GetText(i) == standard.GetText(i)))
            return false;
    }
    return true;
}

// A UTF-8 keyword as a literal operand: each metacharacter after the escape character,
// blanks written as byte values (a blank would end the operand). No byte of a UTF-8
// character beyond ASCII is an ASCII byte, so the bytes are taken one by one.
std::string Literal(const std::string& keyword) {
    static const std::string kMeta = "?*&|%!()\\[]^";
    std::string out;
    for (char c : keyword) {
        if (c == ' ') {
            out += "\\x20";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            if (kMeta.find(c) != std::string::npos)
                out += '\\';
            out += c;
        }
    }
    return out;
}

} // namespace

bool KeywordsFromFile(const std::string& fileName, const CMetaCharSet& metaChars,
                      std::string& expression, std::string& unicodeExpression,
                      std::string& problem) {
    if (!StandardMetaChars(metaChars)) {
        problem = Say(CliText::keywordFileNeedsStandardMetaChars, {fileName});
        return false;
    }
    std::ifstream in(fileName == "-" ? "/dev/stdin" : fileName, std::ios::binary);
    if (!in) {
        problem = "-f " + fileName + ": " + std::strerror(errno);
        return false;
    }
    std::string typed; // the expression in UTF-8
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        std::string keyword, unicode;
        if (!TypedKeywordToCp932(line, keyword, unicode)) {
            problem = Say(CliText::keywordFileLineUnwritable, {fileName, std::to_string(number)});
            return false;
        }
        typed += (typed.empty() ? "" : " || ") + Literal(line);
    }
    if (in.bad()) {
        problem = "-f " + fileName + ": " + std::strerror(errno);
        return false;
    }
    if (typed.empty()) {
        problem = Say(CliText::keywordFileEmpty, {fileName});
        return false;
    }
    if (!TypedKeywordToCp932(typed, expression, unicodeExpression)) {
        problem = Say(CliText::cannotWriteInShiftJis, {"-f " + fileName, typed});
        return false;
    }
    return true;
}
