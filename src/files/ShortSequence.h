// Whether a short sequence of bytes (a character of a few bytes) occurs in a buffer. Tests
// sixteen places at a time with every byte of the sequence, where memmem, which has to
// serve any sequence, stops at every common first byte of UTF-8 kanji. Passing over text
// that lacks the sequence also copies it on the way, so that its bytes are read once.
#pragma once

#include <cstddef>

constexpr int kMaxShortSequence = 4;

// `sequence` holds 1 to kMaxShortSequence bytes.
bool HoldsShortSequence(const unsigned char* bytes, std::size_t length,
                        const unsigned char* sequence, int sequenceLength);

// Copies `length` bytes of UTF-8 text to `to` with every byte of 0x80 and above made '?'
// (the lines stay as they are, and no double-byte character appears), unless `sequence`
// begins at one of the places whose bytes all lie among them: true then, and `to` holds
// some of the copy.
bool CopyAsciiOnlyUnlessHolding(const unsigned char* from, std::size_t length,
                                const unsigned char* sequence, int sequenceLength,
                                unsigned char* to);
