#include "cli/KeywordFile.h"

#include "cli/CliMessages.h"
#include "cli/TerminalText.h"
#include "core/keyword/MetaCharSet.h"
#include "platform/Cp932.h"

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

// A keyword as a literal operand: each metacharacter after the escape character, blanks
// written as byte values (a blank would end the operand).
std::string Literal(const std::string& keyword) {
    static const std::string kMeta = "?*&|%!()\\[]^";
    std::string out;
    for (std::size_t i = 0; i < keyword.size(); ++i) {
        char c = keyword[i];
        if (IsCp932LeadByte(static_cast<unsigned char>(c)) && i + 1 < keyword.size()) {
            out.append(keyword, i++, 2);
        } else if (c == ' ') {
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
                      std::string& expression, std::string& problem) {
    if (!StandardMetaChars(metaChars)) {
        problem = Say(CliText::keywordFileNeedsStandardMetaChars, {fileName});
        return false;
    }
    std::ifstream in(fileName == "-" ? "/dev/stdin" : fileName, std::ios::binary);
    if (!in) {
        problem = "-f " + fileName + ": " + std::strerror(errno);
        return false;
    }
    expression.clear();
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        std::string keyword;
        if (!ArgumentToCp932(line, keyword, false)) {
            problem = Say(CliText::keywordFileLineUnwritable, {fileName, std::to_string(number)});
            return false;
        }
        expression += (expression.empty() ? "" : " || ") + Literal(keyword);
    }
    if (in.bad()) {
        problem = "-f " + fileName + ": " + std::strerror(errno);
        return false;
    }
    if (expression.empty()) {
        problem = Say(CliText::keywordFileEmpty, {fileName});
        return false;
    }
    return true;
}
