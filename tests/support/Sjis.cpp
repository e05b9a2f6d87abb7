#include "support/Sjis.h"

#include "platform/Cp932.h"

#include <stdexcept>

// A text the test cannot write in CP932 is a fault of the test itself: it stops the test.
std::string Sjis(const std::string& utf8) {
    std::string out;
    if (!Utf8ToCp932(utf8, out))
        throw std::runtime_error("not convertible to CP932: " + utf8);
    return out;
}
