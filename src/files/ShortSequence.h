// Whether a short sequence of bytes (a character of a few bytes) occurs in a buffer. Tests
// sixteen places at a time with every byte of the sequence, where memmem, which has to
// serve any sequence, stops at every common first byte of UTF-8 kanji.
#pragma once

#include <cstddef>

constexpr int kMaxShortSequence = 4;

// `sequence` holds 1 to kMaxShortSequence bytes.
bool HoldsShortSequence(const unsigned char* bytes, std::size_t length,
                        const unsigned char* sequence, int sequenceLength);
