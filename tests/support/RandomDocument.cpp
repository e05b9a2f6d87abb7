/*
 * Appends random pieces until a random size is reached, so the same generator state gives the same
 * document.
 */
#include "support/RandomDocument.h"

#include "support/Sjis.h"

#include <iterator>

std::string RandomDocument(std::mt19937& random) {
    static const char* const words[] = {"alpha ", "hit ", "HIT ", "beta\r\n", "\n", "word "};
    const std::string longLine(300, 'y');
    const std::string japanese = Sjis("検索");
    int size = static_cast<int>(random() % 4000);
    std::string text;
    while (static_cast<int>(text.size()) < size) {
        // At 735 bytes the border is 768, so 30 to 33 fillers put the next piece 0 to 3 bytes
        // before it. A gap above 6 keeps the unsigned count positive.
        std::size_t border = (text.size() / 1024 + 1) * 1024 - 256;
        if (random() % 3 == 0 && text.size() + 6 < border && border - text.size() < 40)
            text.append(border - text.size() - random() % 4, 'x');
        int pick = static_cast<int>(random() % 20);
        // Picks 2 to 19 give each of the six words three chances in 20.
        text += pick == 0 ? japanese : pick == 1 ? longLine : words[pick % std::size(words)];
    }
    return text;
}
