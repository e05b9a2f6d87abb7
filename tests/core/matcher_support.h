// Shared pieces of the matcher tests: a document in memory read block by block the way the
// dive reads files, a recording result list, and a prepared matcher around them.
#pragma once

#include "core/keyword/KeywordReferences.h"
#include "core/keyword/MetaCharSet.h"
#include "core/keyword/OuterExpr.h"
#include "core/match/KeywordMatcher.h"
#include "core/match/ScanTarget.h"
#include "support/FakePorts.h"
#include "support/Sjis.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A document in memory. ReadBlock reads it as the dive reads a file: up to bufSize - 1
// bytes with a 0 byte after them, each later block starting 256 bytes before the end of
// the one before.
class CMemoryScanTarget : public IScanTarget {
public:
    struct Entry {
        bool file = false;
        int64_t pos = -1; // line entries: file offset of the hit
        std::string head; // line entries: the bytes at the hit (up to 15)
        int length = -1;  // line entries: the hit's length as noted before it was added
    };

    explicit CMemoryScanTarget(std::string document, int bufSize = 100 * 1024);

    int ReadBlock() override;
    const BlockState& Block() const override { return state_; }
    bool CheckCancel() override;
    void NoteHitLength(int length) override { noted_ = length; }
    bool AddFileHit(int mode) override;
    bool AddLineHit(int64_t filePos, const unsigned char* hit, int mode) override;
    void ReleaseHeldLine(int64_t filePos) override;
    bool CommitPending(int accept) override;

    // Starts the document again from its beginning.
    void Rewind();

    // Settings of the fake.
    int cancelAfterChecks = -1; // CheckCancel says stop once it was asked this often
    int refuseAfterLines = -1;  // AddLineHit refuses once this many lines were added
    int readErrorAtBlock = -1;  // ReadBlock answers -1 for this block (0 the first)
    int matchStart = 0;         // every block says no hit ends before this byte of it

    // What the matcher did.
    std::vector<Entry> shown;   // in the order the list showed them
    std::vector<Entry> pending; // held back, not yet decided
    std::vector<int> commits;   // the accept value of every CommitPending
    int drops = 0;
    int cancelChecks = 0;
    int blocksRead = 0;
    std::vector<int> modes; // mode of every AddFileHit and AddLineHit, in order

    // File offsets of the shown line entries.
    std::vector<int64_t> ShownLines() const;
    int ShownFiles() const;

private:
    std::string document_;
    std::vector<unsigned char> buffer_;
    BlockState state_;
    int64_t filePos_ = 0;
    int linesAdded_ = 0;
    int noted_ = -1;
};

// The options of a search method written as a short text: "j" Japanese text (else
// English), "c" ignore case, "w" ignore width, "s" skip spaces, "l" skip line breaks, "b"
// whole words, "k" kana, "x" compatibility forms, "v" variants, "f" kanji forms; an optional
// "/" starts the other ignored characters (UTF-8).
SearchMethod MethodOf(const std::string& flags);

// A matcher prepared for one keyword, with the keyword compiler it needs in expression mode.
class CMatcherRig {
public:
    // `keyword` in CP932; `metaChars`: the keyword is an expression (compiled here, with
    // references looked up in `store` when one is given).
    CMatcherRig(const std::string& keyword, const std::string& flags, bool metaChars,
                const IKeywordLookup* store = nullptr);

    bool Prepared() const { return prepared_; }
    CKeywordMatcher& Matcher() { return matcher_; }
    COuterExpr& Expr() { return expr_; }

    // Searches `document` with the prepared matcher; the target stays for inspection.
    int Search(CMemoryScanTarget& target) { return matcher_.SearchDocument(target); }
    // The shown line offsets of one search of `document`, read with `bufSize`.
    std::vector<int64_t> Hits(const std::string& document, int bufSize = 100 * 1024);

private:
    FakePorts ports_;
    CMetaCharSet metaChars_;
    CNoKeywords store_;
    COuterExpr expr_;
    CKeywordMatcher matcher_;
    bool prepared_ = false;
};

// A UTF-8 text with '^' before every place where a hit should begin, converted to CP932:
// the text without the markers and their offsets in it.
struct MarkedText {
    std::string text;
    std::vector<int64_t> marks;
};
MarkedText MarkedSjis(const std::string& utf8);

// With 1 KB blocks new data begins at 1023 and 1790; the second block's buffer begins at
// 767. Calls `check`(document, pad) for every split of `text` across these places, the
// document holding `pad` bytes before the text. Read the documents with kBorderBufSize.
constexpr int kBorderBufSize = 1024;
template <typename Check> void ForEachBorderSplit(const std::string& text, Check check) {
    const int64_t length = static_cast<int64_t>(text.size());
    for (int64_t border : {767, 1023, 1790}) {
        for (int64_t pad = border - length - 1; pad <= border + 1; ++pad)
            check(std::string(static_cast<std::size_t>(pad), '.') + text + std::string(40, '.'),
                  pad);
    }
}
