#include "results/CodeOrder.h"

#include "platform/Cp932.h"

namespace {

// The code of the character at `pos`, moving pos past it. A lead byte at the very end
// stands alone.
unsigned int NextCode(const unsigned char* text, int length, int& pos) {
    unsigned int code = text[pos++];
    if (IsCp932LeadByte(static_cast<unsigned char>(code)) && pos < length)
        code = (code << 8) | text[pos++];
    return code;
}

} // namespace

int CompareCodeOrder(const char* a, int aLength, const char* b, int bLength) {
    const auto* ua = reinterpret_cast<const unsigned char*>(a);
    const auto* ub = reinterpret_cast<const unsigned char*>(b);
    int i = 0;
    int j = 0;
    while (i < aLength && j < bLength) {
        unsigned int ca = NextCode(ua, aLength, i);
        unsigned int cb = NextCode(ub, bLength, j);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return (i < aLength) - (j < bLength);
}
