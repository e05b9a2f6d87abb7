// The line reader of the grep format, against lines placed around its window's borders.
#include "cli/DocumentLines.h"

#include "support/TempDir.h"

#include <algorithm>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string Text(const LineText& line) {
    return std::string(line.bytes, static_cast<std::size_t>(line.length));
}

// Lines of many lengths, CRLF and LF, so that some cross the 256 KB window and one is longer
// than the shown width.
class DocumentLinesTest : public ::testing::Test {
protected:
    DocumentLinesTest() {
        std::string bytes;
        for (int i = 0; bytes.size() < 600 * 1024; ++i) {
            std::string line = std::to_string(i) +
                               std::string(static_cast<std::size_t>(i * 37 % 3000), 'a' + i % 26);
            if (i == 50)
                line += std::string(10000, 'z') + "HIT" + std::string(10000, 'z');
            starts.push_back(static_cast<int64_t>(bytes.size()));
            lines.push_back(line);
            bytes += line + (i % 2 ? "\r\n" : "\n");
        }
        std::string path = temp.Write("doc.txt", bytes).string();
        fd = ::open(path.c_str(), O_RDONLY);
    }
    ~DocumentLinesTest() override { ::close(fd); }

    TempDir temp;
    std::vector<std::string> lines;
    std::vector<int64_t> starts;
    int fd = -1;
};

TEST_F(DocumentLinesTest, EveryLineWholeForwardsAndBackwards) {
    CDocumentLines reader;
    ASSERT_TRUE(reader.Attach(fd));
    EXPECT_FALSE(reader.LooksBinary());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == 50)
            continue;
        LineText line = reader.LineAt(starts[i], starts[i]);
        ASSERT_EQ(Text(line), lines[i]) << i;
        EXPECT_EQ(line.next, i + 1 < lines.size() ? starts[i + 1] : -1) << i;
    }
    for (std::size_t i = lines.size() - 1; i > 51; --i) {
        LineText before = reader.LineBefore(starts[i]);
        ASSERT_EQ(before.lineStart, starts[i - 1]) << i;
        EXPECT_EQ(Text(before), lines[i - 1]) << i;
    }
    EXPECT_EQ(reader.LineBefore(0).length, -1);
    EXPECT_EQ(reader.Error(), 0);
}

// A line longer than the shown width is shown around the place asked for; before it the
// context ends, since where it begins is not known.
TEST_F(DocumentLinesTest, ALongLineIsAWindowAroundTheHit) {
    CDocumentLines reader;
    ASSERT_TRUE(reader.Attach(fd));
    int64_t hit = starts[50] + static_cast<int64_t>(lines[50].find("HIT"));
    LineText line = reader.LineAt(starts[50], hit);
    EXPECT_LE(line.length, CDocumentLines::kMaxShown);
    EXPECT_NE(Text(line).find("HIT"), std::string::npos);
    EXPECT_EQ(line.next, -1);
    EXPECT_EQ(reader.LineBefore(starts[51]).lineStart, -1);
}

// 表 is 95 5C: a window cut at a byte count would often begin with its trail byte.
TEST_F(DocumentLinesTest, AWindowBeginsAndEndsOnWholeCharacters) {
    std::string kanji;
    for (int i = 0; i < 3001; ++i)
        kanji += "\x95\x5C";
    std::string path = temp.Write("sjis.txt", "x" + kanji + "HIT" + kanji + "\n").string();
    int sjis = ::open(path.c_str(), O_RDONLY);
    CDocumentLines reader;
    ASSERT_TRUE(reader.Attach(sjis));
    ::close(sjis);
    LineText line = reader.LineAt(0, 1 + static_cast<int64_t>(kanji.size()));
    std::string shown = Text(line);
    std::size_t hit = shown.find("HIT");
    ASSERT_NE(hit, std::string::npos);
    EXPECT_EQ(shown.substr(0, hit), kanji.substr(0, hit));
    EXPECT_EQ(shown.substr(hit + 3), kanji.substr(0, shown.size() - hit - 3));
}

// A line too long to show whole, with its hit near its start, is shown from its first byte.
TEST_F(DocumentLinesTest, ALongLineWithAnEarlyHitIsShownFromItsStart) {
    for (const std::string& head : {std::string("start "), std::string("\x95\x5C")}) {
        std::string path = temp.Write("early.txt", head + "HIT" + std::string(6000, 'x') + "\n");
        int early = ::open(path.c_str(), O_RDONLY);
        CDocumentLines reader;
        ASSERT_TRUE(reader.Attach(early));
        ::close(early);
        LineText line = reader.LineAt(0, static_cast<int64_t>(head.size()));
        EXPECT_EQ(line.start, 0);
        EXPECT_EQ(Text(line).substr(0, head.size() + 3), head + "HIT");
        EXPECT_LE(line.length, CDocumentLines::kMaxShown);
    }
}

TEST_F(DocumentLinesTest, ANulByteAtTheStartMakesADocumentBinary) {
    std::string path = temp.Write("bin.dat", std::string("text\0more", 9)).string();
    int binary = ::open(path.c_str(), O_RDONLY);
    CDocumentLines reader;
    ASSERT_TRUE(reader.Attach(binary));
    ::close(binary); // the reader has a descriptor of its own
    EXPECT_TRUE(reader.LooksBinary());
}

// A line the dive carried prints as the same text LineAt reads: lines around the shown
// width and its half (hits near both), CRLF and LF, a last line without a feed, in one-byte
// and two-byte encodings.
TEST_F(DocumentLinesTest, ACarriedLineIsTheLineRead) {
    struct Case {
        DocumentEncoding encoding;
        int unit;
    };
    const int widths[] = {0, 1, 2047, 2048, 2049, 4094, 4095, 4096, 4097, 4098, 6000, 9000};
    for (const Case& c : {Case{DocumentEncoding::ShiftJis, 1}, Case{DocumentEncoding::Utf16Le, 2},
                          Case{DocumentEncoding::Utf16Be, 2}}) {
        std::string bytes;
        std::vector<int64_t> lineStarts;
        std::vector<int64_t> lineEnds; // where each line's feed (or the document) begins
        for (std::size_t i = 0; i <= std::size(widths); ++i) {
            int width = i < std::size(widths) ? widths[i] : 5000; // the last has no feed
            lineStarts.push_back(static_cast<int64_t>(bytes.size()));
            std::string line(static_cast<std::size_t>(width), 'a' + static_cast<char>(i));
            if (i % 2 && width > 0)
                line.back() = '\r';
            for (char byte : line)
                bytes += c.unit == 1                               ? std::string(1, byte)
                         : c.encoding == DocumentEncoding::Utf16Le ? std::string{byte, '\0'}
                                                                   : std::string{'\0', byte};
            lineEnds.push_back(static_cast<int64_t>(bytes.size()));
            if (i < std::size(widths))
                bytes += c.unit == 1                               ? std::string("\n")
                         : c.encoding == DocumentEncoding::Utf16Le ? std::string("\n\0", 2)
                                                                   : std::string("\0\n", 2);
        }
        std::string path = temp.Write("carried.txt", bytes).string();
        int file = ::open(path.c_str(), O_RDONLY);
        CDocumentLines reader;
        CDocumentLines carrier;
        ASSERT_TRUE(reader.Attach(file, c.encoding));
        ASSERT_TRUE(carrier.Attach(file, c.encoding));
        ::close(file);
        for (std::size_t i = 0; i < lineStarts.size(); ++i) {
            int64_t start = lineStarts[i];
            int64_t length = lineEnds[i] - start;
            CarriedLine line{bytes.data() + start, start, length, i + 1 < lineStarts.size()};
            for (int64_t offset : {int64_t{0}, int64_t{2048}, int64_t{2050}, int64_t{4096},
                                   int64_t{4098}, length / 2, length - 2, length}) {
                int64_t place = start + std::clamp<int64_t>(offset / c.unit * c.unit, 0,
                                                            std::max<int64_t>(length - c.unit, 0));
                LineText read = reader.LineAt(start, place);
                LineText carried = carrier.CarriedLineAt(line, place);
                ASSERT_EQ(Text(carried), Text(read)) << i << " " << offset;
                EXPECT_EQ(carried.start, read.start) << i << " " << offset;
                EXPECT_EQ(carried.lineStart, read.lineStart) << i << " " << offset;
                EXPECT_EQ(carried.next, read.next) << i << " " << offset;
            }
        }
    }
}

} // namespace
