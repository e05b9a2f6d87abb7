// The table of CP932 forms asks the platform's converter about part of the basic plane only;
// every character still gets the form the converter gives it when asked alone.
#include "files/Cp932Forms.h"

#include <gtest/gtest.h>
#include <iconv.h>

namespace {

TEST(Cp932FormsTest, EveryCharacterHasTheFormOfThePlatformsConverter) {
    const CCp932Forms& forms = CCp932Forms::Get();
    iconv_t cd = iconv_open("CP932", "UTF-32LE");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
    int differing = 0;
    for (char32_t c = 1; c < 0x10000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const unsigned char in[4] = {static_cast<unsigned char>(c),
                                     static_cast<unsigned char>(c >> 8), 0, 0};
        unsigned char out[4];
        char* source = reinterpret_cast<char*>(const_cast<unsigned char*>(in));
        char* dest = reinterpret_cast<char*>(out);
        std::size_t inLeft = sizeof in, outLeft = sizeof out;
        unsigned int expected = kPlaceholderCode;
        if (iconv(cd, &source, &inLeft, &dest, &outLeft) != static_cast<std::size_t>(-1))
            expected = outLeft == 3 ? out[0] : static_cast<unsigned int>(out[0] << 8 | out[1]);
        else
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (forms.OfUnicode(c) != expected && ++differing <= 5)
            ADD_FAILURE() << std::hex << "U+" << static_cast<unsigned>(c) << ": "
                          << forms.OfUnicode(c) << ", the converter gives " << expected;
    }
    iconv_close(cd);
    EXPECT_EQ(differing, 0);
}

} // namespace
