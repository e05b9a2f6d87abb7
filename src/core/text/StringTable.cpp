#include "core/text/StringTable.h"

#include "platform/Cp932.h"

#include <cstring>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace {

struct StringEntry {
    int id;
    const char* utf8;
};

constexpr StringEntry stringEntries[] = {
#include "core/text/strings_ja.inc"
};

using Cp932Table = std::unordered_map<int, std::string>;

// A text that does not convert is a fault of the table itself, so it stops the program
// loudly instead of showing an empty message.
Cp932Table BuildCp932Table() {
    Cp932Table table;
    for (const StringEntry& entry : stringEntries) {
        std::string text;
        if (!Utf8ToCp932(entry.utf8, std::strlen(entry.utf8), text))
            throw std::logic_error("string table entry " + std::to_string(entry.id) +
                                   " is not representable in CP932");
        table.emplace(entry.id, std::move(text));
    }
    return table;
}

} // namespace

const char* LoadStringText(int id) {
    static const Cp932Table table = BuildCp932Table();
    auto found = table.find(id);
    return found != table.end() ? found->second.c_str() : "";
}
