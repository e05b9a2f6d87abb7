/*
 * Checks the byte format of CDStream and how it fails, storing to and loading from a byte vector,
 * a regular file and a pipe. Integers are little-endian without padding; a text is a length prefix
 * of 1, 3 or 7 bytes followed by its bytes. Where the size of the source is known, a text longer
 * than what remains is refused as badFormat; where it is not, the shortage appears as endOfFile
 * during reading. Values must be loaded in the order and with the widths they were stored in,
 * since the bytes carry no type marks.
 */
#include "core/text/CDStream.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

Bytes Store(const CDString& text) {
    Bytes bytes;
    CDStream ar(bytes, CDStream::store);
    ar << text;
    return bytes;
}

// Also checks that the load used up its input exactly, so a prefix read with the wrong width is
// noticed even if the text looks right.
CDString LoadString(Bytes bytes) {
    CDStream ar(bytes, CDStream::load);
    CDString text;
    ar >> text;
    EXPECT_EQ(ar.Remaining(), 0);
    return text;
}

// Answers the cause of the exception, or 0 when the load raised none.
int LoadFailure(Bytes bytes) {
    CDStream ar(bytes, CDStream::load);
    CDString text;
    try {
        ar >> text;
    } catch (const CDStreamException& e) {
        return e.m_cause;
    }
    return 0;
}

// Goes through a C string, so a zero `byte` would give an empty text whatever the length.
CDString Repeated(char byte, int length) {
    return CDString(std::string(static_cast<std::size_t>(length), byte).c_str());
}

Bytes Prefix(const Bytes& bytes, std::size_t n) {
    return Bytes(bytes.begin(), bytes.begin() + static_cast<long>(n));
}

} // namespace

TEST(CDStream, IntegersAreLittleEndian) {
    Bytes bytes;
    {
        CDStream ar(bytes, CDStream::store);
        EXPECT_TRUE(ar.IsStoring());
        ar << uint8_t{0xAB} << uint16_t{0x1234} << uint32_t{0x89ABCDEF} << int32_t{-2}
           << int64_t{-3} << uint64_t{0x0102030405060708};
    }
    // 27 bytes for widths 1+2+4+4+8+8. Negative numbers are in two's complement: -2 as int32_t is
    // FE FF FF FF.
    const Bytes expected = {0xAB, 0x34, 0x12, 0xEF, 0xCD, 0xAB, 0x89, 0xFE, 0xFF,
                            0xFF, 0xFF, 0xFD, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                            0xFF, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01};
    EXPECT_EQ(bytes, expected);

    CDStream ar(bytes, CDStream::load);
    EXPECT_TRUE(ar.IsLoading());
    uint8_t a;
    uint16_t b;
    uint32_t c;
    int32_t d;
    int64_t e;
    uint64_t f;
    ar >> a >> b >> c >> d >> e >> f;
    EXPECT_EQ(a, 0xAB);
    EXPECT_EQ(b, 0x1234);
    EXPECT_EQ(c, 0x89ABCDEFu);
    EXPECT_EQ(d, -2);
    EXPECT_EQ(e, -3);
    EXPECT_EQ(f, 0x0102030405060708u);
    EXPECT_EQ(ar.Remaining(), 0);
    // Reading past the end throws instead of handing back a made-up value.
    EXPECT_THROW(ar >> a, CDStreamException);
}

TEST(CDStream, StringPrefixWidthsFollowTheLength) {
    struct Case {
        int length;
        Bytes prefix;
    };
    // The lengths sit on both sides of each change of width. Up to 254 one byte is enough; 255 is
    // the mark for a 16-bit length to follow, which serves up to 0xFFFD. From 0xFFFE on, FF FF FF
    // announces a 32-bit length: 70000 is 0x11170, stored as 70 11 01 00.
    const Case cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        CDString text = Repeated('x', c.length);
        Bytes bytes = Store(text);
        ASSERT_EQ(bytes.size(), c.prefix.size() + static_cast<std::size_t>(c.length)) << c.length;
        EXPECT_EQ(Prefix(bytes, c.prefix.size()), c.prefix) << c.length;
        CDString loaded = LoadString(bytes);
        EXPECT_EQ(loaded.GetLength(), c.length);
        EXPECT_TRUE(loaded == text);
    }
}

TEST(CDStream, StringKeepsDoubleByteText) {
    CDString text("\x8C\x9F\x8D\xF5 \xCC\xA7\xB2\xD9");
    EXPECT_TRUE(LoadString(Store(text)) == text);
}

// A prefix that breaks off is endOfFile; a complete prefix with an impossible length or text is
// badFormat.
TEST(CDStream, DamagedStringsFailCleanly) {
    EXPECT_EQ(LoadFailure({}), CDStreamException::endOfFile);
    EXPECT_EQ(LoadFailure({0xFF, 0x10}), CDStreamException::endOfFile); // cut in the prefix
    EXPECT_EQ(LoadFailure({0x0A, 'a', 'b', 'c'}),
              CDStreamException::badFormat); // text shorter than claimed
    // Claims 0x7FFFFFF0 bytes, just under the largest signed 32-bit number, with one byte behind
    // it.
    EXPECT_EQ(LoadFailure({0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0x7F, 'a'}),
              CDStreamException::badFormat);
    // The 32-bit length is all ones, which would be -1 if taken as a signed number.
    EXPECT_EQ(LoadFailure({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
              CDStreamException::badFormat);
    EXPECT_EQ(LoadFailure({0xFF, 0xFE, 0xFF, 'a'}),
              CDStreamException::badFormat); // 0xFFFE is no length
    EXPECT_EQ(LoadFailure({0x03, 'a', 0x00, 'c'}),
              CDStreamException::badFormat); // a zero inside a text
}

TEST(CDStream, FileRoundTripAndTruncation) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    {
        CDStream ar(file, CDStream::store);
        ar << int32_t{171} << CDString("abc") << Repeated('y', 300);
        // The flush brings the bytes into the file before its position is taken as the size.
        ar.Flush();
    }
    long size = std::ftell(file);
    // The number, then "abc" with a one-byte prefix, then 300 bytes with a three-byte prefix: 311
    // in all.
    EXPECT_EQ(size, 4 + 4 + 3 + 300);

    std::rewind(file);
    {
        CDStream ar(file, CDStream::load);
        EXPECT_EQ(ar.Remaining(), size);
        int32_t version;
        CDString a, b;
        ar >> version >> a >> b;
        EXPECT_EQ(version, 171);
        EXPECT_TRUE(a == "abc");
        EXPECT_EQ(b.GetLength(), 300);
        EXPECT_EQ(ar.Remaining(), 0);
    }

    // Cuts the file to 301 bytes. The number and "abc" still load, but after the prefix of the
    // last text only 290 of its claimed 300 bytes remain.
    ASSERT_EQ(ftruncate(fileno(file), size - 10), 0);
    std::rewind(file);
    CDStream ar(file, CDStream::load);
    int32_t version;
    CDString a, b;
    ar >> version >> a;
    try {
        ar >> b;
        FAIL() << "a truncated file loaded";
    } catch (const CDStreamException& e) {
        EXPECT_EQ(e.m_cause, CDStreamException::badFormat);
    }
    std::fclose(file);
}

TEST(CDStream, StreamOfUnknownSizeReadsWhatArrives) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // After "abc" comes a 32-bit length of 0x70000000 with a single byte of text.
    const unsigned char bytes[] = {0x03, 'a',  'b',  'c',  0xFF, 0xFF,
                                   0xFF, 0x00, 0x00, 0x00, 0x70, 'z'};
    ASSERT_EQ(write(fds[1], bytes, sizeof bytes), static_cast<ssize_t>(sizeof bytes));
    // With the writing end closed the reader meets an end of file; left open, the load would wait
    // for more bytes forever.
    close(fds[1]);
    std::FILE* file = fdopen(fds[0], "rb");
    ASSERT_NE(file, nullptr);

    CDStream ar(file, CDStream::load);
    // A pipe has no size to ask for, so -1 stands for unknown and a length cannot be checked in
    // advance.
    EXPECT_EQ(ar.Remaining(), -1);
    CDString text;
    ar >> text;
    EXPECT_TRUE(text == "abc");
    try {
        ar >> text; // claims 1.8 GB, holds one byte
        FAIL() << "a forged length loaded";
    } catch (const CDStreamException& e) {
        EXPECT_EQ(e.m_cause, CDStreamException::endOfFile);
    }
    // The failed load leaves the text as it was, with no partly read content.
    EXPECT_TRUE(text == "abc");
    std::fclose(file);
}

TEST(CDStream, WriteFailureIsReported) {
    std::FILE* full = std::fopen("/dev/full", "wb");
    if (!full)
        GTEST_SKIP() << "/dev/full is not available";
    CDStream ar(full, CDStream::store);
    // Storing and flushing are both inside the expectation, since buffering decides which of them
    // meets the full device.
    EXPECT_THROW(
        {
            ar << Repeated('x', 100000);
            ar.Flush();
        },
        CDStreamException);
    std::fclose(full);
}
