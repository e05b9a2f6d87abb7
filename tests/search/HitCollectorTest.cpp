#include "search/HitCollector.h"

#include "files/DocumentReader.h"
#include "support/TempDir.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The collector over a document of the test's own, read as one block; the test makes the
// matcher's calls.
class HitCollectorTest : public ::testing::Test {
protected:
    HitCollectorTest() {
        reader.AllocateBuffer(64 * 1024);
        reader.SetLineOptions(true, true, 128);
    }

    void Open(const std::string& bytes) {
        dir.Write("a.txt", bytes);
        reader.File().SetPath((dir.str() + "/a.txt").c_str());
        ASSERT_TRUE(reader.Open(CFile::modeRead));
        collector.Start(value);
        ASSERT_GT(collector.ReadBlock(), 0);
    }
    bool Hit(int64_t pos, int mode) {
        collector.NoteHitLength(1);
        return collector.AddLineHit(pos, reader.Block().buffer + pos, mode);
    }
    static std::vector<int> Lines(const DocumentHits& hits, bool listedOnly) {
        std::vector<int> lines;
        for (const DocumentHit& hit : hits.hits)
            if (!listedOnly || hit.listed)
                lines.push_back(hit.line);
        return lines;
    }

    TempDir dir;
    CDocumentReader reader;
    bool stop = false;
    CHitCollector collector{reader, [this] { return stop; }};
    DocumentHits value;
};

// The first shown hit goes on at once, then the hits past the cap; only the first part
// brings the file's entry, and a line is listed once across the parts.
TEST_F(HitCollectorTest, ShownHitsPastTheCapGoOnInParts) {
    std::vector<DocumentHits> parts;
    collector.SetPartTaker([&parts](DocumentHits& part) {
        parts.push_back(part);
        return true;
    });
    collector.SetPartBytes(3 * sizeof(DocumentHit));
    Open("ab\ncd\nef\n");
    ASSERT_TRUE(collector.AddFileHit(amShow));
    for (int64_t pos : {0, 1, 3, 4, 6})
        ASSERT_TRUE(Hit(pos, amShow));
    collector.Finish();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_TRUE(parts[0].fileEntry && parts[0].part);
    EXPECT_EQ(Lines(parts[0], true), (std::vector<int>{1}));
    EXPECT_TRUE(!parts[1].fileEntry && parts[1].part);
    EXPECT_EQ(Lines(parts[1], false), (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(Lines(parts[1], true), (std::vector<int>{2}));
    EXPECT_FALSE(value.fileEntry || value.part);
    EXPECT_EQ(Lines(value, true), (std::vector<int>{3}));
    EXPECT_EQ(std::string(value.TextOf(value.hits[0]), value.hits[0].textLength), "ef");
}

// Without a part taker a document past the cap gives up its search: a worker leaves it to
// the dive.
TEST_F(HitCollectorTest, WithoutAPartTakerTheCapEndsTheSearch) {
    collector.SetPartBytes(sizeof(DocumentHit) + 1);
    Open("a\nb\nc\n");
    ASSERT_TRUE(collector.AddFileHit(amShow));
    EXPECT_TRUE(Hit(0, amShow));
    EXPECT_FALSE(Hit(2, amShow));
    EXPECT_TRUE(collector.Full());
    EXPECT_TRUE(collector.CheckCancel());
}

// The held hits wait for the commit: a taken-back hit stands for nothing, its line stays
// listed while another hit holds it, and a refusal drops the file's entry.
TEST_F(HitCollectorTest, HeldHitsAreListedOnlyWhenCommitted) {
    struct Case {
        const char* name;
        std::vector<int64_t> released;
        int accept;
        std::vector<int> listed;
    };
    for (const Case& c : std::vector<Case>{{"all", {}, 1, {1, 2}},
                                           {"one of two on a line", {0}, 1, {1, 2}},
                                           {"both on a line", {0, 2}, 1, {2}},
                                           {"refused", {}, 0, {}}}) {
        SCOPED_TRACE(c.name);
        Open("a a\nb\n");
        ASSERT_TRUE(collector.AddFileHit(amHold));
        for (int64_t pos : {0, 2, 4})
            ASSERT_TRUE(Hit(pos, amHold));
        for (int64_t pos : c.released)
            collector.ReleaseHeldLine(pos);
        EXPECT_TRUE(collector.CommitPending(c.accept));
        EXPECT_EQ(Lines(value, true), c.listed);
        EXPECT_EQ(value.fileEntry, c.accept == 1);
        EXPECT_EQ(value.fileDropped, c.accept != 1);
        EXPECT_EQ(value.committed, c.accept == 1);
        if (c.accept == 1) {
            EXPECT_EQ(value.hits[0].released, !c.released.empty());
        }
    }
}

// The checks for a stop are counted where they were made, so that a dive handing the value
// over later makes them at the same places.
TEST_F(HitCollectorTest, ChecksAreCountedBeforeEachHitAndAfterTheLast) {
    Open("a\nb\n");
    collector.CheckCancel();
    collector.CheckCancel();
    ASSERT_TRUE(collector.AddFileHit(amShow));
    ASSERT_TRUE(Hit(0, amShow));
    collector.CheckCancel();
    ASSERT_TRUE(Hit(2, amShow));
    stop = true;
    EXPECT_TRUE(collector.CheckCancel());
    collector.Finish();
    EXPECT_EQ(value.hits[0].checksBefore, 2u);
    EXPECT_EQ(value.hits[1].checksBefore, 1u);
    EXPECT_EQ(value.checksAfter, 1);
}

// Asked to, the collector carries each hit line whole in the document's own bytes, however
// the blocks cut it; a line longer than the cap is left to be read from the document.
TEST_F(HitCollectorTest, HitLinesAreCarriedInTheDocumentsBytes) {
    using namespace std::string_literals;
    const std::string longLine(CHitCollector::kLongestLine, 'x');
    struct Case {
        const char* name;
        std::string document;
        int bufSize;
        std::string line; // empty: not carried
        int64_t start;
        bool feed;
        bool converted = false; // read converted into CP932
    };
    const std::string crossing = std::string(100, 'b') + "HIT" + std::string(3000, 'c');
    const std::string begun = std::string(3000, 'c') + "HIT dd";
    const Case cases[] = {
        {"short", "one\ntwo HIT two\r\nthree\n", 64 * 1024, "two HIT two\r", 4, true},
        {"past the block", std::string(900, 'a') + "\n" + crossing + "\nnext\n", 1024, crossing,
         901, true},
        {"begun before the block", begun + "\nnext\n", 1024, begun, 0, true},
        {"last without a feed", "a\nb HIT", 64 * 1024, "b HIT", 2, false},
        {"UTF-8", "\xE3\x81\x84\xE3\x82\x8D\xE3\x81\xAF\n\xE3\x81\xAB\xE3\x81\xBBHIT\r\n",
         64 * 1024, "\xE3\x81\xAB\xE3\x81\xBBHIT\r", 10, true, true},
        {"UTF-16",
         "\xFF\xFE"
         "a\0\n\0b\0H\0I\0T\0\n\0c\0"s,
         64 * 1024, "b\0H\0I\0T\0"s, 6, true, true},
        {"longer than the cap", longLine + "HIT\nnext\n", 64 * 1024, "", 0, false},
    };
    collector.SetTexts({true, true, 128, true});
    for (const Case& c : cases) {
        reader.AllocateBuffer(c.bufSize);
        Open(c.document);
        ASSERT_TRUE(collector.AddFileHit(amShow));
        const char* found = nullptr;
        for (;;) {
            const BlockState& block = reader.Block();
            const char* text = reinterpret_cast<const char*>(block.buffer);
            found = static_cast<const char*>(
                memmem(text + block.scanStart,
                       static_cast<std::size_t>(block.count - block.scanStart), "HIT", 3));
            if (found || collector.ReadBlock() <= 0)
                break;
        }
        ASSERT_NE(found, nullptr) << c.name;
        const BlockState& block = reader.Block();
        auto at = found - reinterpret_cast<const char*>(block.buffer);
        collector.NoteHitLength(3);
        ASSERT_TRUE(collector.AddLineHit(block.blockPos + at, block.buffer + at, amShow)) << c.name;
        const DocumentLine* line = value.LineOf(value.hits.back());
        if (c.line.empty()) {
            EXPECT_EQ(line, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(line, nullptr) << c.name;
        EXPECT_EQ(reader.Decoder().Converting(), c.converted) << c.name;
        EXPECT_EQ(std::string(value.BytesOf(*line), line->length), c.line) << c.name;
        EXPECT_EQ(line->start, c.start) << c.name;
        EXPECT_EQ(line->feed, c.feed) << c.name;
    }
}

} // namespace
