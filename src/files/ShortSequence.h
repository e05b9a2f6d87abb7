// Where a short sequence of bytes (a character of a few bytes) occurs in a buffer. Tests
// sixteen places at a time with every byte of the sequence, where memmem, which has to
// serve any sequence, stops at every common first byte of UTF-8 kanji.
#pragma once

#include <cstddef>

constexpr int kMaxShortSequence = 4;

// The offset of the first place of `sequence` (1 to kMaxShortSequence bytes) in the bytes,
// `length` when it is not there.
std::size_t FindShortSequence(const unsigned char* bytes, std::size_t length,
                              const unsigned char* sequence, int sequenceLength);
inline bool HoldsShortSequence(const unsigned char* bytes, std::size_t length,
                               const unsigned char* sequence, int sequenceLength) {
    return FindShortSequence(bytes, length, sequence, sequenceLength) < length;
}
