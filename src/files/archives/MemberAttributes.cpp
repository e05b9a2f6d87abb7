/*
 * Turns a stored DOS attribute byte or a Unix file mode into the same short string of attribute
 * letters.
 */
#include "files/archives/MemberAttributes.h"

#include <sys/stat.h>

namespace {

struct Letter {
    uint8_t bit;
    char letter;
};

const Letter kDosLetters[] = {{0x01, 'R'}, {0x02, 'H'}, {0x04, 'S'}, {0x10, 'D'}, {0x20, 'A'}};

} // namespace

// The letters come in the order of the table, so 0x21 gives "RA"; bits that are not in the table
// are ignored.
std::string DosAttributeLetters(uint8_t attribute) {
    std::string letters;
    for (const Letter& l : kDosLetters)
        if (attribute & l.bit)
            letters += l.letter;
    return letters;
}

std::string ModeAttributeLetters(mode_t mode) {
    if (S_ISDIR(mode))
        return "D";
    if (!S_ISREG(mode))
        return "";
    return (mode & S_IWUSR) ? "A" : "RA";
}
