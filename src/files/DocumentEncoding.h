// The encodings a document may be written in, the user's choice among them, and how the
// encoding of one document is found from the first bytes it holds.
#pragma once

#include <array>
#include <string>

enum class DocumentEncoding : int { ShiftJis, Utf8, EucJp, Jis, Utf16Le, Utf16Be };
constexpr int kDocumentEncodings = 6;

// The setting optEncoding: find each document's encoding, read every document as
// Shift-JIS (the program's old behaviour), or read every one in the encoding named.
enum EncodingChoice : int {
    ecAuto = 0,
    ecShiftJis = 1,
    ecUtf8 = 2,
    ecEucJp = 3,
    ecJis = 4,
    ecUtf16 = 5,
};
constexpr int kLastEncodingChoice = ecUtf16;

// The first this many bytes of a document decide its encoding, whatever the block size (the
// reader reads that far ahead when its first block is shorter), and a large block of plain
// ASCII costs no more to look at than a small one.
constexpr int kDetectionBytes = 16 * 1024;

struct DetectedEncoding {
    DocumentEncoding encoding;
    int bomLength; // bytes of a byte-order mark before the text, 0 when there is none
};

// The encoding of a document that begins with `bytes`. `whole`: they are the whole
// document, so a multi-byte sequence cut off at their end is broken rather than continued.
// Pure ASCII, and anything that is none of the other encodings, is Shift-JIS.
DetectedEncoding DetectEncoding(const unsigned char* bytes, int length, bool whole);

// The encoding `choice` asks for, with the byte-order mark the bytes begin with when it
// belongs to that encoding. UTF-16 without a mark is big-endian when more of its zero
// bytes stand at even offsets than at odd ones, else little-endian.
DetectedEncoding ChosenEncoding(EncodingChoice choice, const unsigned char* bytes, int length);

// Whether the code unit at `at` (one byte, or two in UTF-16) is the ASCII character `ascii`
// in the encoding; every other encoding writes ASCII as its one byte.
inline bool IsAsciiUnit(DocumentEncoding encoding, const char* at, char ascii) {
    switch (encoding) {
    case DocumentEncoding::Utf16Le:
        return at[0] == ascii && at[1] == 0;
    case DocumentEncoding::Utf16Be:
        return at[0] == 0 && at[1] == ascii;
    default:
        return at[0] == ascii;
    }
}

// "Shift-JIS", "UTF-8", "EUC-JP", "ISO-2022-JP", "UTF-16LE", "UTF-16BE".
const char* EncodingName(DocumentEncoding encoding);

// Documents read in each encoding, indexed by DocumentEncoding.
using EncodingCounts = std::array<int, kDocumentEncodings>;

// The search log's line of the encodings that were met: string 700, then e.g.
// " Shift-JIS: 3  UTF-8: 2".
std::string EncodingCountsText(const EncodingCounts& counts);
