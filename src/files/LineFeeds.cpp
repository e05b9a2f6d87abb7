#include "files/LineFeeds.h"

#include "platform/CpuFeatures.h"

#include <cstring>

namespace {

// 64 bytes a round, compared sixteen at a time: each byte lane of `lanes` counts the line
// feeds of its four columns, up to 4 a round, and is emptied into the sum before it can
// overflow.
int CountSixteenAtATime(const unsigned char* bytes, int count) {
    typedef unsigned char Bytes16 __attribute__((vector_size(16)));
    constexpr int width = 16;
    constexpr int roundBytes = 4 * width;
    constexpr int maxRounds = 255 / 4;
    const Bytes16 feed = {'\n', '\n', '\n', '\n', '\n', '\n', '\n', '\n',
                          '\n', '\n', '\n', '\n', '\n', '\n', '\n', '\n'};
    int feeds = 0;
    int i = 0;
    while (count - i >= roundBytes) {
        int rounds = (count - i) / roundBytes < maxRounds ? (count - i) / roundBytes : maxRounds;
        Bytes16 lanes = {};
        for (int round = 0; round < rounds; ++round, i += roundBytes) {
            Bytes16 words[4];
            std::memcpy(words, bytes + i, roundBytes);
            // A match compares as all ones, i.e. minus one.
            lanes -= reinterpret_cast<Bytes16>((words[0] == feed) + (words[1] == feed)) +
                     reinterpret_cast<Bytes16>((words[2] == feed) + (words[3] == feed));
        }
        for (int lane = 0; lane < width; ++lane)
            feeds += lanes[lane];
    }
    for (; i < count; ++i)
        feeds += bytes[i] == '\n';
    return feeds;
}

} // namespace

#if defined(__x86_64__)

#include <immintrin.h>

// Only called where the processor runs AVX2.
#include "platform/Avx2Begin.h"

namespace {

// The same with 32 bytes at a time, 128 a round; the lanes are summed by their distance
// from zero.
int CountThirtyTwoAtATime(const unsigned char* bytes, int count) {
    constexpr int roundBytes = 128;
    constexpr int maxRounds = 255 / 4;
    const __m256i feed = _mm256_set1_epi8('\n');
    int feeds = 0;
    int i = 0;
    while (count - i >= roundBytes) {
        int rounds = (count - i) / roundBytes < maxRounds ? (count - i) / roundBytes : maxRounds;
        __m256i lanes = _mm256_setzero_si256();
        for (int round = 0; round < rounds; ++round, i += roundBytes) {
            const __m256i* at = reinterpret_cast<const __m256i*>(bytes + i);
            __m256i pair = _mm256_add_epi8(_mm256_cmpeq_epi8(_mm256_loadu_si256(at), feed),
                                           _mm256_cmpeq_epi8(_mm256_loadu_si256(at + 1), feed));
            __m256i other = _mm256_add_epi8(_mm256_cmpeq_epi8(_mm256_loadu_si256(at + 2), feed),
                                            _mm256_cmpeq_epi8(_mm256_loadu_si256(at + 3), feed));
            lanes = _mm256_sub_epi8(lanes, _mm256_add_epi8(pair, other));
        }
        __m256i sums = _mm256_sad_epu8(lanes, _mm256_setzero_si256());
        feeds += static_cast<int>(_mm256_extract_epi64(sums, 0) + _mm256_extract_epi64(sums, 1) +
                                  _mm256_extract_epi64(sums, 2) + _mm256_extract_epi64(sums, 3));
    }
    return feeds + CountSixteenAtATime(bytes + i, count - i);
}

} // namespace

#include "platform/Avx2End.h"

int CountLineFeedBytes(const unsigned char* bytes, int count) {
    static const bool avx2 = CpuRunsAvx2();
    return avx2 ? CountThirtyTwoAtATime(bytes, count) : CountSixteenAtATime(bytes, count);
}

#else

int CountLineFeedBytes(const unsigned char* bytes, int count) {
    return CountSixteenAtATime(bytes, count);
}

#endif
