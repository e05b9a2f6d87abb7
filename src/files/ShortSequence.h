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

struct SequenceFound {
    std::size_t at;      // the first place of the sequence, the length when there is none
    std::size_t counted; // the bytes whose line feeds were counted: at most `at`, a few
                         // vectors short of it
    int feeds;           // the line feeds among them
};

// FindShortSequence, counting the line feeds of the bytes it looks through on the way (in
// the same pass: a look for a character every hit holds, and the line count of the lines
// without one).
SequenceFound FindShortSequenceCountingFeeds(const unsigned char* bytes, std::size_t length,
                                             const unsigned char* sequence, int sequenceLength);
// The same for a character of one byte in either of two forms (a letter in either case).
SequenceFound FindEitherByteCountingFeeds(const unsigned char* bytes, std::size_t length,
                                          unsigned char a, unsigned char b);
