// The comparison options of a prepared matcher, and the bytes the comparison steps over.
#pragma once

#include <cstdint>
#include <vector>

struct MatchRules {
    enum SkipBits : uint8_t {
        skipByte = 1,    // the byte alone is ignorable
        skipPairEnd = 2, // the byte may end an ignorable double-byte character
    };

    bool fJapanese = false;
    bool fNoCase = false;
    bool fNoWidth = false;
    bool fKana = false;
    bool fCompat = false;
    bool fVariants = false;
    bool fKanjiForms = false;
    bool fCharUnits = false; // pieces have one unit per character and four rows of forms
    bool fNoSpace = false;
    bool fNoLineBreak = false;
    bool fWord = false;

    uint8_t skip[256] = {};
    // Ignorable double-byte characters, each as its two bytes read little-endian.
    std::vector<uint16_t> skipPairs;

    void AddSkipByte(unsigned char byte) { skip[byte] |= skipByte; }
    void AddSkipPair(unsigned int code) {
        skip[code & 0xFF] |= skipPairEnd;
        skipPairs.push_back(static_cast<uint16_t>((code & 0xFF) << 8 | (code >> 8 & 0xFF)));
    }
    bool IsSkipPair(uint16_t pair) const {
        for (uint16_t known : skipPairs) {
            if (known == pair)
                return true;
        }
        return false;
    }
};
