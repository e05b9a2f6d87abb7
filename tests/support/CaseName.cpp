/*
 * Joins the index and the text's bytes: "a+b" at index 3 becomes "3_a_b".
 */
#include "support/CaseName.h"

std::string CaseName(std::size_t index, const std::string& text) {
    std::string name = std::to_string(index);
    if (!text.empty())
        name += '_';
    for (unsigned char c : text) {
        if (name.size() >= kMaxCaseName)
            break;
        // The 0x80 test keeps letters of the current locale out.
        name += (c < 0x80 && std::isalnum(c)) ? static_cast<char>(c) : '_';
    }
    return name;
}
