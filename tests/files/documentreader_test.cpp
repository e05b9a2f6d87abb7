#include "files/DocumentReader.h"
#include "support/TempDir.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string Pattern(int length) {
    std::string bytes(static_cast<std::size_t>(length), '\0');
    for (int i = 0; i < length; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<char>('A' + i % 23);
    return bytes;
}

// A generated document of `lines` lines with an 'X' now and then; one line in `longEvery` is
// up to `longLength` bytes, the others up to `shortLength`. For every byte: its line number
// and the offset where its line starts.
struct CountedLines {
    CountedLines(unsigned seed, int lines, unsigned longEvery, unsigned longLength,
                 unsigned shortLength, unsigned hitEvery) {
        auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
        for (int line = 0; line < lines; ++line) {
            unsigned length = next() % longEvery == 0 ? next() % longLength : next() % shortLength;
            for (unsigned i = 0; i < length; ++i)
                text += next() % hitEvery == 0 ? 'X' : static_cast<char>('a' + next() % 26);
            text += next() % 3 == 0 ? "\r\n" : "\n";
        }
        lineOf.resize(text.size());
        startOf.resize(text.size());
        for (size_t i = 0, line = 1, start = 0; i < text.size(); ++i) {
            lineOf[i] = static_cast<int>(line);
            startOf[i] = start;
            if (text[i] == '\n')
                ++line, start = i + 1;
        }
    }

    std::string text;
    std::vector<int> lineOf;
    std::vector<size_t> startOf;
};

class DocumentReaderTest : public ::testing::Test {
protected:
    // Opens `bytes` as a document read with a buffer of `bufSize` bytes.
    void OpenDocument(const std::string& bytes, int bufSize = 1024, bool lines = true,
                      int maxLineText = 128) {
        document = bytes;
        reader.AllocateBuffer(bufSize);
        reader.SetLineOptions(lines, lines, maxLineText);
        reader.File().SetPath(dir.Write("doc.txt", bytes).c_str());
        ASSERT_TRUE(reader.Open(CFile::modeRead | CFile::shareDenyNone));
    }

    std::string BlockBytes() const {
        const BlockState& b = reader.Block();
        return std::string(reinterpret_cast<const char*>(b.buffer),
                           static_cast<std::size_t>(b.count));
    }

    // Reads until `pos` is in the scanned part of the buffer.
    void ReadUpTo(int64_t pos) {
        const BlockState& b = reader.Block();
        while (b.count == 0 || pos >= b.blockPos + b.count)
            ASSERT_GT(reader.ReadBlock(), 0);
        ASSERT_GE(pos, b.blockPos + b.scanStart);
    }

    std::string LineTextOf(const CDocumentReader::LineInfo& info) const {
        return std::string(info.text, std::strcspn(info.text, "\r\n"));
    }

    // The hit at buffer offset i gets the number and the text of its line; a text read
    // from the buffer ends at the latest where the block ends.
    void ExpectLineOf(const CountedLines& counted, int i, size_t leastText) {
        const BlockState& b = reader.Block();
        size_t pos = static_cast<size_t>(b.blockPos + i);
        CDocumentReader::LineInfo info = reader.LineAt(static_cast<int64_t>(pos));
        ASSERT_EQ(info.line, counted.lineOf[pos]) << pos;
        const std::string& text = counted.text;
        size_t start = counted.startOf[pos];
        std::string got = LineTextOf(info);
        std::string real = text.substr(start, text.find_first_of("\r\n", start) - start);
        ASSERT_EQ(real.compare(0, got.size(), got), 0) << pos;
        size_t toBlockEnd = static_cast<size_t>(b.blockPos + b.count) - start;
        ASSERT_GE(got.size(), std::min({real.size(), leastText, toBlockEnd})) << pos;
    }

    TempDir dir;
    CDocumentReader reader;
    std::string document;
};

TEST_F(DocumentReaderTest, BlocksOverlapBy256Bytes) {
    OpenDocument(Pattern(3000));
    const BlockState& b = reader.Block();
    struct Expected {
        int answer;
        int64_t blockPos;
        int scanStart;
    } blocks[] = {{1023, 0, 0}, {1023, 767, 256}, {1023, 1534, 256}, {699, 2301, 256}};
    for (const Expected& e : blocks) {
        SCOPED_TRACE(e.blockPos);
        ASSERT_EQ(reader.ReadBlock(), e.answer);
        EXPECT_EQ(b.count, e.answer);
        EXPECT_EQ(b.blockPos, e.blockPos);
        EXPECT_EQ(b.scanStart, e.scanStart);
        EXPECT_EQ(BlockBytes(), document.substr(static_cast<std::size_t>(e.blockPos),
                                                static_cast<std::size_t>(e.answer)));
        EXPECT_EQ(b.buffer[b.count], 0);
    }
    EXPECT_EQ(reader.ReadBlock(), 0);
    EXPECT_EQ(reader.ReadBlock(), 0);
}

TEST_F(DocumentReaderTest, SmallAndEdgeSizedDocuments) {
    OpenDocument(Pattern(1000));
    EXPECT_EQ(reader.ReadBlock(), 1000);
    EXPECT_EQ(reader.ReadBlock(), 0);

    // A document that fills the first block exactly still gets a second one: the overlap
    // alone, with nothing left to scan.
    OpenDocument(Pattern(1023));
    EXPECT_EQ(reader.ReadBlock(), 1023);
    EXPECT_EQ(reader.ReadBlock(), 256);
    EXPECT_EQ(reader.Block().blockPos, 767);
    EXPECT_EQ(reader.Block().scanStart, 256);
    EXPECT_EQ(reader.ReadBlock(), 0);

    OpenDocument("");
    EXPECT_EQ(reader.ReadBlock(), 0);
}

TEST_F(DocumentReaderTest, ClosedDocumentHasNothingToRead) {
    reader.AllocateBuffer(1024);
    EXPECT_EQ(reader.ReadBlock(), 0);
}

TEST_F(DocumentReaderTest, OpeningStartsTheStateAfresh) {
    OpenDocument(Pattern(2000) + "\n\n\n");
    while (reader.ReadBlock() > 0) {
    }
    ASSERT_TRUE(reader.Open(CFile::modeRead));
    const BlockState& b = reader.Block();
    EXPECT_EQ(b.blockPos, 0);
    EXPECT_EQ(b.count, 0);
    EXPECT_EQ(b.lineStartPos, 0);
    EXPECT_EQ(b.curLine, 1);
    EXPECT_EQ(b.scanStart, 0);
    EXPECT_EQ(b.scanLine, 1);
    EXPECT_STREQ(b.lineHead, "");
}

TEST_F(DocumentReaderTest, BufferTooSmallForTheOverlapIsRefused) {
    EXPECT_THROW(reader.AllocateBuffer(257), std::invalid_argument);
    EXPECT_NO_THROW(reader.AllocateBuffer(258));
}

TEST_F(DocumentReaderTest, ReadErrorMidDocumentClosesItAndAnswersMinusOne) {
    // The document gets the lowest free descriptor; replacing it by a folder's descriptor
    // after the first block makes the next read fail (the first block reads the bytes that
    // decide the encoding ahead, so the document is longer than those).
    int probe = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(probe, 0);
    ::close(probe);
    OpenDocument(Pattern(3 * kDetectionBytes));
    ASSERT_EQ(reader.ReadBlock(), 1023);
    int folder = ::open(dir.str().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0);
    ASSERT_EQ(::dup2(folder, probe), probe);
    ::close(folder);

    // The blocks of the bytes read ahead come first, then the read that fails.
    int got = 1;
    for (int block = 0; block < 100 && got > 0; ++block)
        got = reader.ReadBlock();
    EXPECT_EQ(got, -1);
    EXPECT_FALSE(reader.File().IsOpen());
    EXPECT_NE(reader.LastError().m_cause, CDFileException::none);
    EXPECT_EQ(reader.LastError().m_path, dir.str() + "/doc.txt");
    EXPECT_EQ(reader.ReadBlock(), 0);
}

TEST_F(DocumentReaderTest, FirstLineWithoutLineFeed) {
    OpenDocument("abc X def");
    ASSERT_EQ(reader.ReadBlock(), 9);
    CDocumentReader::LineInfo info = reader.LineAt(4);
    EXPECT_EQ(info.line, 1);
    EXPECT_EQ(LineTextOf(info), "abc X def");
}

TEST_F(DocumentReaderTest, LinesInOneBlockCountLineFeedsOnly) {
    OpenDocument("one\r\ntwo X\r\n\r\nfour X\nX");
    ASSERT_GT(reader.ReadBlock(), 0);
    EXPECT_EQ(reader.LineAt(9).line, 2);
    CDocumentReader::LineInfo two = reader.LineAt(9);
    EXPECT_EQ(LineTextOf(two), "two X");
    CDocumentReader::LineInfo four = reader.LineAt(19);
    EXPECT_EQ(four.line, 4);
    EXPECT_EQ(LineTextOf(four), "four X");
    EXPECT_EQ(reader.LineAt(21).line, 5);
}

TEST_F(DocumentReaderTest, WithoutLineTextOnlyNumbers) {
    OpenDocument("a\nb\nX", 1024, true, 128);
    reader.SetLineOptions(true, false, 128);
    ASSERT_GT(reader.ReadBlock(), 0);
    CDocumentReader::LineInfo info = reader.LineAt(4);
    EXPECT_EQ(info.line, 3);
    EXPECT_EQ(info.text, nullptr);
}

// The line began before the overlap of the current block, so its first bytes come from
// lineHead: 127 at most, and never half of a double-byte character.
TEST_F(DocumentReaderTest, HitOnALineThatBeganInAnEarlierBlock) {
    std::string line2 = "bb";
    while (line2.size() < 700)
        line2 += "\x95\x5C"; // 表
    std::string text = std::string(500, 'a') + "\n" + line2 + "\n";
    text[1100] = 'X';
    OpenDocument(text);
    ReadUpTo(1100);
    CDocumentReader::LineInfo info = reader.LineAt(1100);
    EXPECT_EQ(info.line, 2);
    EXPECT_EQ(LineTextOf(info), line2.substr(0, 126));
    EXPECT_EQ(info.text, reader.Block().lineHead);

    // A later hit on the same line answers the same; the next line is counted on.
    EXPECT_EQ(LineTextOf(reader.LineAt(1150)), line2.substr(0, 126));
    CDocumentReader::LineInfo next = reader.LineAt(1202);
    EXPECT_EQ(next.line, 3);
}

// The line began in the last 256 bytes of the earlier block, which the current block
// repeats: its text is read from the buffer, from the line's real start.
TEST_F(DocumentReaderTest, HitOnALineThatBeganInTheOverlap) {
    std::string text = std::string(900, 'a') + "\n" + std::string(300, 'c') + "\n";
    text[1100] = 'X';
    OpenDocument(text);
    ReadUpTo(1100);
    const BlockState& b = reader.Block();
    ASSERT_EQ(b.blockPos, 767);
    CDocumentReader::LineInfo info = reader.LineAt(1100);
    EXPECT_EQ(info.line, 2);
    EXPECT_EQ(info.text, reinterpret_cast<const char*>(b.buffer) + (901 - 767));
    EXPECT_EQ(LineTextOf(info), text.substr(901, 300));
    EXPECT_EQ(b.lineStartPos, 901);
}

// A line longer than a block keeps the head it had in the block where it began.
TEST_F(DocumentReaderTest, LineRunningThroughWholeBlocksKeepsItsHead) {
    std::string line2;
    for (int i = 0; line2.size() < 3000; ++i)
        line2 += std::to_string(i) + ",";
    std::string text = "first\n" + line2 + "\nX\n";
    size_t hit = 6 + 2800;
    text[hit] = 'X';
    OpenDocument(text);
    ReadUpTo(static_cast<int64_t>(hit));
    ASSERT_GE(reader.Block().blockPos, 1534);
    CDocumentReader::LineInfo info = reader.LineAt(static_cast<int64_t>(hit));
    EXPECT_EQ(info.line, 2);
    EXPECT_EQ(LineTextOf(info), line2.substr(0, 127));
    int64_t last = static_cast<int64_t>(text.size()) - 2;
    ReadUpTo(last);
    EXPECT_EQ(reader.LineAt(last).line, 3);
}

// With a long line text the head is continued with the bytes of the current block from
// where the earlier block ended, so the text is the line itself.
TEST_F(DocumentReaderTest, LongLineTextContinuesTheHead) {
    std::string text = Pattern(739) + "\n" + Pattern(1300) + "\n";
    text[1100] = 'X';
    OpenDocument(text, 1024, true, 300);
    ReadUpTo(1100);
    CDocumentReader::LineInfo info = reader.LineAt(1100);
    EXPECT_EQ(info.line, 2);
    EXPECT_EQ(std::string(info.text), text.substr(740, 300));
}

// Every hit of a generated document against counted line feeds, for several buffer sizes:
// the number is 1 plus the line feeds before the hit, and the text is the start of the line.
TEST_F(DocumentReaderTest, LineNumbersAndTextsMatchACountingOracle) {
    const CountedLines counted(12345, 400, 7, 2500, 160, 40);

    for (int bufSize : {1024, 1500, 4096, 100 * 1024}) {
        SCOPED_TRACE(bufSize);
        OpenDocument(counted.text, bufSize);
        int hits = 0;
        for (int r; (r = reader.ReadBlock()) > 0;) {
            const BlockState& b = reader.Block();
            for (int i = b.scanStart; i < b.count; ++i) {
                if (b.buffer[i] != 'X')
                    continue;
                ASSERT_NO_FATAL_FAILURE(ExpectLineOf(counted, i, 127));
                ++hits;
            }
        }
        EXPECT_GT(hits, 1000);
    }
}

// Hits may come in any order and may begin in the bytes a block repeats from the one
// before (a match across a line break is confirmed from its end): every 'X' of each block,
// from the last to the first, gets the number and text of its own line.
TEST_F(DocumentReaderTest, HitsInAnyOrderAndInTheRepeatedBytesGetTheirOwnLine) {
    const CountedLines counted(777, 300, 9, 1500, 90, 30);
    for (int bufSize : {700, 1024, 4096}) {
        SCOPED_TRACE(bufSize);
        OpenDocument(counted.text, bufSize);
        int hits = 0;
        for (int r; (r = reader.ReadBlock()) > 0;) {
            const BlockState& b = reader.Block();
            for (int i = b.count - 1; i >= 0; --i) {
                if (b.buffer[i] != 'X')
                    continue;
                ASSERT_NO_FATAL_FAILURE(ExpectLineOf(counted, i, 40));
                ++hits;
            }
        }
        EXPECT_GT(hits, 500);
    }
}

} // namespace
