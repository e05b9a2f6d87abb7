/*
 * Fills the numbered places of a string-table text in one pass, so a %1 inside an argument is not
 * replaced in turn.
 */
#include "forms/FrameworkMessage.h"

#include "core/text/StringTable.h"
#include "platform/Ports.h"

#include <vector>

std::string FormatStringText(int id, std::initializer_list<std::string> args) {
    std::vector<std::string> values(args);
    std::string pattern = LoadStringText(id), text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // values.size() stands for no argument. With one argument, %1 gives n = 0 and is replaced;
        // %2 gives n = 1, fails the test below and is copied as it is.
        std::size_t n =
            next >= '1' && next <= '9' ? static_cast<std::size_t>(next - '1') : values.size();
        if (pattern[i] == '%' && n < values.size()) {
            text += values[n];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

void ShowFrameworkMessage(int id, std::initializer_list<std::string> args) {
    MessageBoxPort().Show(FormatStringText(id, args).c_str(),
                          BoxType::Ok | BoxType::IconExclamation);
}
