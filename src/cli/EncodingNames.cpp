/*
 * Maps the accepted encoding names to choices and lists them for messages, both from one table, so
 * a name added there is at once accepted and listed.
 */
#include "cli/EncodingNames.h"

#include "files/DocumentEncoding.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

struct EncodingNames {
    int choice;
    std::vector<const char*> names; // the first is the program's own
};

// The order inside each entry matters: the first name is listed as the program's own, the rest as
// aliases.
const std::vector<EncodingNames>& AllNames() {
    static const std::vector<EncodingNames> names = {
        {ecAuto, {"auto"}},
        {ecShiftJis,
         {"sjis", "cp932", "shift_jis", "shift-jis", "ms932", "windows-31j", "ms_kanji"}},
        {ecUtf8, {"utf8", "utf-8"}},
        {ecEucJp, {"eucjp", "euc-jp", "euc_jp"}},
        {ecJis, {"jis", "iso-2022-jp", "iso2022jp", "iso2022_jp"}},
        {ecUtf16, {"utf16", "utf-16", "utf-16le", "utf-16be", "utf16le", "utf16be"}},
    };
    return names;
}

std::string Lower(std::string text) {
    // The lambda takes unsigned char because tolower is undefined for negative values other than
    // EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

std::optional<int> EncodingChoiceNamed(const std::string& name) {
    std::string lower = Lower(name);
    for (const EncodingNames& encoding : AllNames()) {
        for (const char* alias : encoding.names) {
            if (lower == alias)
                return encoding.choice;
        }
    }
    return std::nullopt;
}

std::string EncodingNamesText(bool aliases) {
    std::string text;
    const auto& all = AllNames();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!aliases) {
            // Gives "auto, sjis, utf8, eucjp, jis or utf16": the last name gets " or " in place of
            // the comma.
            text += (i == 0                ? ""
                     : i + 1 == all.size() ? " or "
                                           : ", ") +
                    std::string(all[i].names[0]);
            continue;
        }
        // Starts at the second name, so "auto" adds nothing; the comma therefore depends on text
        // being empty, not on i.
        for (std::size_t k = 1; k < all[i].names.size(); ++k)
            text += (text.empty() ? "" : ", ") + std::string(all[i].names[k]);
    }
    return text;
}
