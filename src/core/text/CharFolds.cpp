/*
 * Maps a character code to its related codes. Kana convert by arithmetic on their code ranges,
 * compatibility forms come from a linear scan of a table, and variant and kanji forms from a
 * binary search in an index. Each index is built from its class table on the first lookup and then
 * kept; the spans handed out point into that table, not into a copy.
 */
#include "core/text/CharFolds.h"

#include <algorithm>
#include <vector>

namespace {

#include "core/text/FoldTables.inc"

static_assert(kCompatLongest <= 5, "CompatFold holds NFKC forms of up to five characters");

constexpr unsigned int hiraganaFirst = 0x829F; // ぁ
constexpr unsigned int hiraganaLast = 0x82F1;  // ん
constexpr unsigned int katakanaFirst = 0x8340; // ァ
constexpr unsigned int katakanaGap = 0x837F;   // no character: ム is 0x8380, ミ 0x837E

// Every code of a table of classes, sorted, with the class it belongs to.
class CClassIndex {
public:
    // The table is a run of classes, each a count followed by that many codes: in {2, a, b, 3, c,
    // d, e} the counts stand at 0 and 3, and `at` records the position of the count.
    explicit CClassIndex(std::span<const uint16_t> classes) : classes_(classes) {
        for (std::size_t at = 0; at < classes.size(); at += classes[at] + 1u) {
            for (std::size_t i = 1; i <= classes[at]; ++i)
                entries_.push_back({classes[at + i], static_cast<uint32_t>(at)});
        }
        std::sort(entries_.begin(), entries_.end(),
                  [](const Entry& a, const Entry& b) { return a.code < b.code; });
    }

    // The codes of the class of `code` (itself included), empty when it has none.
    std::span<const uint16_t> ClassOf(unsigned int code) const {
        auto found = std::lower_bound(entries_.begin(), entries_.end(), code,
                                      [](const Entry& e, unsigned int c) { return e.code < c; });
        if (found == entries_.end() || found->code != code)
            return {};
        return classes_.subspan(found->at + 1, classes_[found->at]);
    }

private:
    struct Entry {
        uint16_t code;
        uint32_t at;
    };
    std::span<const uint16_t> classes_;
    std::vector<Entry> entries_;
};

const CClassIndex& VariantIndex() {
    static const CClassIndex index(kVariantClasses);
    return index;
}

const CClassIndex& KanjiFormIndex() {
    static const CClassIndex index(kKanjiFormClasses);
    return index;
}

} // namespace

unsigned int HiraganaToKatakana(unsigned int code) {
    if (code < hiraganaFirst || code > hiraganaLast)
        return code;
    unsigned int kana = code - hiraganaFirst + katakanaFirst;
    // 0x82DE gives 0x837F, which holds no character, so it and the letters after it move up one,
    // here to 0x8380.
    return kana >= katakanaGap ? kana + 1 : kana;
}

unsigned int KatakanaToHiragana(unsigned int code) {
    // The upper bound works out to 0x8393, so ヴ, ヵ and ヶ come back unchanged.
    if (code < katakanaFirst || code == katakanaGap || code > HiraganaToKatakana(hiraganaLast))
        return code;
    return code - katakanaFirst - (code > katakanaGap ? 1 : 0) + hiraganaFirst;
}

std::span<const CompatFold> CompatFolds() {
    return kCompatFolds;
}

const CompatFold* FindCompatFold(unsigned int code) {
    for (const CompatFold& fold : kCompatFolds) {
        if (fold.code == code)
            return &fold;
    }
    return nullptr;
}

std::span<const uint16_t> VariantCodesOf(unsigned int code) {
    return VariantIndex().ClassOf(code);
}

std::span<const uint16_t> KanjiFormsOf(unsigned int code) {
    return KanjiFormIndex().ClassOf(code);
}
