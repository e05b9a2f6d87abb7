/*
 * Turns a name delivered by libarchive back into its stored bytes, settles which of them are
 * folder separators, and decides whether the resulting path may be extracted.
 */
#include "files/archives/MemberName.h"

#include "platform/Cp932.h"
#include "platform/StringIds.h"

#include <cstring>

bool Latin1FromUtf8(const char* utf8, std::string& bytes) {
    bytes.clear();
    const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8);
    while (*p) {
        if (*p < 0x80) {
            bytes += static_cast<char>(*p++);
        } else if ((*p == 0xC2 || *p == 0xC3) && (p[1] & 0xC0) == 0x80) {
            // The lead bytes 0xC2 and 0xC3 cover exactly U+0080 to U+00FF: C3 A9 gives (3 << 6) |
            // 0x29 = 0xE9. A sequence cut off by the terminating zero fails the test of the second
            // byte.
            bytes += static_cast<char>(((*p & 0x03) << 6) | (p[1] & 0x3F));
            p += 2;
        } else {
            return false;
        }
    }
    return true;
}

void NormalizeMemberSeparators(std::string& path) {
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (IsCp932LeadByte(static_cast<unsigned char>(path[i])) && i + 1 < path.size()) {
            // The trail byte is stepped over together with its lead byte, so a 0x5C in it is not
            // turned into a separator.
            ++i;
            if (path[i] == '/')
                path[i] = '\\';
        } else if (path[i] == '\\') {
            path[i] = '/';
        }
    }
}

int MemberPathRefusal(const char* path) {
    if (*path == '\0')
        return IDS_EMPTY_MEMBER_PATH;
    if (*path == '/')
        return IDS_ABSOLUTE_MEMBER_PATH;
    // '/' and '.' are never trail bytes, so components split byte by byte.
    for (const char* part = path; part;) {
        const char* end = std::strchr(part, '/');
        std::size_t length = end ? static_cast<std::size_t>(end - part) : std::strlen(part);
        // Only a component of exactly two dots is refused: "a/../b" is, "a/..b" is not.
        if (length == 2 && part[0] == '.' && part[1] == '.')
            return IDS_MEMBER_PATH_LEAVES;
        part = end ? end + 1 : nullptr;
    }
    return 0;
}
