// Documents in other encodings read block by block: the blocks hold the document's text in
// CP932 as one continuous text, whatever block size, refills of the decoder's own buffer
// and characters split at block ends, and every byte of a block knows its document offset
// (Greek letters take another length in UTF-8 than kanji do).
#include "files/DocumentReader.h"
#include "support/Encoded.h"
#include "support/Sjis.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Stream {
    std::string text;             // the CP932 text, each byte once
    std::vector<int64_t> offsets; // the document offset of each byte of it
};

// The whole document through the reader, each block from where the one before ended.
Stream ReadAll(CDocumentReader& reader) {
    Stream stream;
    while (reader.ReadBlock() > 0) {
        const BlockState& b = reader.Block();
        for (int i = b.scanStart; i < b.count; ++i) {
            stream.text += static_cast<char>(b.buffer[i]);
            stream.offsets.push_back(reader.DocumentOffset(b.blockPos + i));
        }
    }
    return stream;
}

// The same document converted in one piece.
Stream ConvertWhole(DocumentEncoding encoding, const std::string& bytes, int bomLength) {
    CEncodingConverter converter;
    converter.Start(encoding);
    std::vector<unsigned char> out(bytes.size() * 2 + 2 + 16);
    COffsetMarks marks;
    marks.Start(UsualLengthsOf(encoding), static_cast<int>(out.size()));
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    CEncodingConverter::Run run{in + bomLength, in + bytes.size(),       bomLength,  true,
                                out.data(),     out.data() + out.size(), out.data(), &marks};
    converter.Convert(run);
    Stream stream;
    stream.text.assign(reinterpret_cast<const char*>(out.data()),
                       static_cast<std::size_t>(run.out - out.data()));
    for (std::size_t i = 0; i < stream.text.size(); ++i)
        stream.offsets.push_back(marks.OffsetOf(out.data(), static_cast<int>(i)));
    return stream;
}

TEST(DocumentDecoderTest, BlocksHoldTheConvertedTextAndTheOffsetsOfTheirBytes) {
    std::string text;
    for (int i = 0; text.size() < 6000; ++i)
        text += "行" + std::to_string(i) + "：日本語の文章とＡＢＣ、カタカナ、α。\r\n";
    struct Form {
        const char* iconvName;
        std::string bom;
        DocumentEncoding encoding;
    };
    const Form forms[] = {
        {"UTF-8", "", DocumentEncoding::Utf8},
        {"EUC-JP", "", DocumentEncoding::EucJp},
        {"ISO-2022-JP", "", DocumentEncoding::Jis},
        {"UTF-16LE", "\xFF\xFE", DocumentEncoding::Utf16Le},
    };
    TempDir dir;
    for (const Form& form : forms) {
        std::string bytes = form.bom + Encode(text, form.iconvName);
        Stream whole = ConvertWhole(form.encoding, bytes, static_cast<int>(form.bom.size()));
        ASSERT_EQ(whole.text, Sjis(text)) << form.iconvName;
        for (int bufSize : {258, 301, 1024}) {
            CDocumentReader reader;
            reader.AllocateBuffer(bufSize);
            reader.SetLineOptions(true, true, 128);
            reader.Decoder().SetChoice(ecAuto);
            reader.File().SetPath(dir.Write("doc.txt", bytes).c_str());
            ASSERT_TRUE(reader.Open(CFile::modeRead | CFile::shareDenyNone));
            Stream read = ReadAll(reader);
            EXPECT_EQ(read.text, whole.text) << form.iconvName << " in blocks of " << bufSize;
            EXPECT_EQ(read.offsets, whole.offsets) << form.iconvName << " in blocks of " << bufSize;
            EXPECT_EQ(reader.Decoder().Counts()[static_cast<std::size_t>(form.encoding)], 1)
                << form.iconvName;
        }
    }
}

// The first bytes of a document decide its encoding, however short its blocks: a document
// whose first Japanese text lies after the first block is read in that text's encoding.
TEST(DocumentDecoderTest, TheEncodingComesFromTheSameFirstBytesWhateverTheBlockSize) {
    const std::string head(3000, 'a');
    const std::string text = head + "\n日本語の文章、ｶﾅ。\n" + std::string(20000, 'z');
    struct Form {
        std::string bytes;
        DocumentEncoding encoding;
    };
    const Form forms[] = {
        {text, DocumentEncoding::Utf8},
        {Encode(text, "EUC-JP"), DocumentEncoding::EucJp},
        {Sjis(text), DocumentEncoding::ShiftJis},
    };
    TempDir dir;
    for (const Form& form : forms) {
        for (int bufSize : {258, 1024, 4096, 65536}) {
            CDocumentReader reader;
            reader.AllocateBuffer(bufSize);
            reader.SetLineOptions(true, true, 128);
            reader.Decoder().SetChoice(ecAuto);
            reader.File().SetPath(dir.Write("late.txt", form.bytes).c_str());
            ASSERT_TRUE(reader.Open(CFile::modeRead | CFile::shareDenyNone));
            EXPECT_EQ(ReadAll(reader).text, Sjis(text)) << bufSize;
            EXPECT_EQ(reader.Decoder().Counts()[static_cast<std::size_t>(form.encoding)], 1)
                << EncodingName(form.encoding) << " in blocks of " << bufSize;
        }
    }
}

// The blocks of a UTF-8 document read with hit character `hit` (each from where the one
// before ended), and the document offset of the first byte of `hit` in them, -1 for none.
struct HitRead {
    std::vector<std::string> blocks;
    int64_t hitOffset = -1;
    int hitAt = -1;       // the hit's byte in its block
    int hitFreeUntil = 0; // of that block
};

// `hitCode` as SetHitCharacter takes it, `code` the CP932 text of the hit looked for in the
// blocks.
HitRead ReadWithHitCode(const std::string& utf8, unsigned int hitCode, const std::string& code,
                        int bufSize, const TempDir& dir) {
    CDocumentReader reader;
    reader.AllocateBuffer(bufSize);
    reader.SetLineOptions(true, true, 128);
    reader.Decoder().SetChoice(ecAuto);
    reader.Decoder().SetHitCharacter(hitCode);
    reader.File().SetPath(dir.Write("passed.txt", utf8).c_str());
    EXPECT_TRUE(reader.Open(CFile::modeRead | CFile::shareDenyNone));
    HitRead read;
    while (reader.ReadBlock() > 0) {
        const BlockState& b = reader.Block();
        std::string text(reinterpret_cast<const char*>(b.buffer) + b.scanStart,
                         static_cast<std::size_t>(b.count - b.scanStart));
        std::size_t at = text.find(code);
        if (at != std::string::npos && read.hitOffset < 0) {
            read.hitAt = b.scanStart + static_cast<int>(at);
            read.hitOffset = reader.DocumentOffset(b.blockPos + read.hitAt);
            read.hitFreeUntil = b.matchStart;
        }
        read.blocks.push_back(text);
    }
    return read;
}

HitRead ReadWithHitCharacter(const std::string& utf8, const std::string& hit, int bufSize,
                             const TempDir& dir) {
    std::string code = Sjis(hit);
    return ReadWithHitCode(
        utf8, static_cast<unsigned char>(code[0]) << 8 | static_cast<unsigned char>(code[1]), code,
        bufSize, dir);
}

// Which blocks came through passed over: their text shows the line feeds of the lines
// passed over one after another (the documents have no empty lines).
std::vector<bool> PassedBlocks(const std::string& utf8, const std::string& hit,
                               const TempDir& dir) {
    // 1,023 bytes a block, the next one from byte 767 on
    std::vector<bool> passed;
    for (const std::string& block : ReadWithHitCharacter(utf8, hit, 1024, dir).blocks)
        passed.push_back(block.find("\n\n") != std::string::npos);
    return passed;
}

std::string KanaLines(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i)
        text += "あいうえお\n"; // 16 bytes, 11 in CP932
    return text;
}

// A hit may begin in the bytes a block keeps from the one before, or before the last line
// feed and go on after it: the character must be missing from all of them.
TEST(DocumentDecoderTest, OnlyBlocksWithoutTheHitCharacterArePassedOver) {
    // 47 lines fill the first 767 bytes up to the last line feed before them; 90 lines put
    // the next character into the bytes the second block keeps.
    const std::string afterLastFeed = KanaLines(47) + "Ｘ分割語\n" + KanaLines(200);
    const std::string inKeptBytes = KanaLines(90) + "分割語\n" + KanaLines(200);
    struct Case {
        const char* what;
        const std::string& text;
        const char* hit;
        std::vector<bool> passedBlocks;
    };
    // Lines passed over take only their line feeds: without the character the whole document
    // fits into the first block.
    const Case cases[] = {
        {"after the last line feed", afterLastFeed, "分", {false, true}},
        {"nowhere", afterLastFeed, "検", {true}},
        {"in the kept bytes", inKeptBytes, "分", {false, false, true}},
        {"in the kept bytes, another one", inKeptBytes, "検", {true}},
    };
    TempDir dir;
    for (const Case& c : cases) {
        std::vector<bool> passed = PassedBlocks(c.text, c.hit, dir);
        EXPECT_EQ(passed, c.passedBlocks) << c.what;
    }
}

// In a block that holds the hit character, the lines more than a block's tail before it are
// passed over; the hit's line comes through converted, with its own offset.
TEST(DocumentDecoderTest, LinesFarBeforeTheHitCharacterArePassedOver) {
    const std::string before = KanaLines(300);
    TempDir dir;
    HitRead read = ReadWithHitCharacter(before + "分割語\n" + KanaLines(50), "分", 8192, dir);
    ASSERT_EQ(read.blocks.size(), 1u);
    EXPECT_NE(read.blocks[0].find("\n\n"), std::string::npos);
    EXPECT_NE(read.blocks[0].find(Sjis("分割語\n") + Sjis(KanaLines(50))), std::string::npos);
    EXPECT_EQ(read.hitOffset, static_cast<int64_t>(before.size()));
    // The matcher may begin after the lines passed over, still before the hit.
    EXPECT_GT(read.hitFreeUntil, 0);
    EXPECT_LT(read.hitFreeUntil, read.hitAt);
}

// Lines far enough after the hit character are passed over again; the hit's line and the
// lines around it come through converted.
TEST(DocumentDecoderTest, LinesFarAfterTheHitCharacterArePassedOverAgain) {
    const std::string before = KanaLines(300);
    const std::string after = KanaLines(600);
    TempDir dir;
    HitRead read = ReadWithHitCharacter(before + "分割語\n" + after, "分", 32768, dir);
    ASSERT_EQ(read.blocks.size(), 1u);
    const std::string& block = read.blocks[0];
    std::size_t hit = block.find(Sjis("分割語\n") + Sjis(KanaLines(100)));
    ASSERT_NE(hit, std::string::npos);
    EXPECT_NE(block.find("\n\n", hit), std::string::npos);
    EXPECT_EQ(read.hitOffset, static_cast<int64_t>(before.size()));
}

// A letter in either case (a keyword under case folding): lines far from both of its cases
// are passed over, the lines around either come through converted with their own offsets.
TEST(DocumentDecoderTest, ALetterInEitherCasePassesOverTheLinesWithoutIt) {
    std::string lines;
    for (int i = 0; i < 300; ++i)
        lines += "abc あいう def\n"; // no z in either case
    const unsigned int z = 'z' | CDocumentDecoder::kHitEitherCase;
    TempDir dir;
    for (const char* word : {"zolvanite", "ZOLVANITE", "Zolvanite"}) {
        const std::string line = std::string("the ") + word + " line\n";
        HitRead read = ReadWithHitCode(lines + line + lines, z, line, 32768, dir);
        ASSERT_EQ(read.blocks.size(), 1u) << word;
        const std::string& block = read.blocks[0];
        std::size_t hit = block.find(line + Sjis("abc あいう def\n"));
        ASSERT_NE(hit, std::string::npos) << word;
        EXPECT_LT(block.find("\n\n"), hit) << word;
        EXPECT_NE(block.find("\n\n", hit), std::string::npos) << word;
        EXPECT_EQ(read.hitOffset, static_cast<int64_t>(lines.size())) << word;
    }
    // Without the letter in either case, every line is passed over.
    HitRead none = ReadWithHitCode(lines + "no such line\n" + lines, z, "no such", 32768, dir);
    ASSERT_EQ(none.blocks.size(), 1u);
    EXPECT_EQ(none.blocks[0], std::string(601, '\n'));
}

} // namespace
