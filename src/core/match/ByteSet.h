// A set of byte values.
#pragma once

#include <cstdint>

// Holds one bit per byte value in four 64-bit words, so merging and counting go word by word.
class ByteSet {
public:
    // The top two bits pick the word, the low six the bit: 0x82 is bit 2 of words_[2].
    void Add(unsigned char byte) { words_[byte >> 6] |= uint64_t{1} << (byte & 63); }
    bool Has(unsigned char byte) const { return (words_[byte >> 6] >> (byte & 63)) & 1; }
    void AddAll(const ByteSet& other) {
        for (int i = 0; i < 4; ++i)
            words_[i] |= other.words_[i];
    }
    int Count() const {
        int count = 0;
        for (uint64_t word : words_)
            count += __builtin_popcountll(word);
        return count;
    }
    bool Empty() const { return Count() == 0; }
    bool Full() const { return Count() == 256; }
    // Points at the four words inside this object, so it must not outlive the set.
    const uint64_t* Words() const { return words_; }

private:
    uint64_t words_[4] = {};
};
