/*
 * Turns typed text into a bounded int in two steps: a strict parse, then a range check, each with
 * its own message on refusal. The caller's value is written only once the checks pass, so a
 * refused text leaves it untouched.
 */
#include "forms/NumberField.h"

#include "core/text/StringTable.h"
#include "forms/FrameworkMessage.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

bool ParseIntegerText(const std::string& text, int& value) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    std::string number = text.substr(begin, end - begin);
    // Skips a single sign: "-5" gives 1, but "+-5" gives 0, so its '+' then fails the digit test.
    std::size_t digits = number.find_first_not_of("+-") == 1 ? 1 : 0;
    if (number.size() == digits ||
        number.find_first_not_of("0123456789", digits) != std::string::npos)
        return false;
    errno = 0;
    long parsed = std::strtol(number.c_str(), nullptr, 10);
    // ERANGE catches overflow of long; the comparisons matter where long is wider than int.
    if (errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX)
        return false;
    value = static_cast<int>(parsed);
    return true;
}

bool ReadIntegerField(const std::string& text, int min, int max, int& value) {
    int parsed = 0;
    if (!ParseIntegerText(text, parsed)) {
        ShowFrameworkMessage(IDS_PARSE_INT, {});
        return false;
    }
    if (parsed < min || parsed > max) {
        ShowFrameworkMessage(IDS_PARSE_INT_RANGE, {std::to_string(min), std::to_string(max)});
        return false;
    }
    value = parsed;
    return true;
}
