/*
 * Converts through iconv in one pass and reports a missing converter or a failed conversion as a
 * test failure, without throwing.
 */
#include "support/Encoded.h"

#include <gtest/gtest.h>
#include <iconv.h>

std::string Encode(const std::string& utf8, const char* encoding) {
    iconv_t cd = iconv_open(encoding, "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        ADD_FAILURE() << "no converter to " << encoding;
        return "";
    }
    // Four bytes for each input byte, plus 16 for a byte order mark or escape sequences.
    std::string out(utf8.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* dest = out.data();
    std::size_t outLeft = out.size();
    // The call without input writes the closing shift sequence that stateful encodings such as
    // ISO-2022-JP need.
    bool done = iconv(cd, &in, &inLeft, &dest, &outLeft) != static_cast<std::size_t>(-1) &&
                iconv(cd, nullptr, nullptr, &dest, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(cd);
    EXPECT_TRUE(done) << utf8 << " has no " << encoding << " form";
    out.resize(out.size() - outLeft);
    return out;
}
