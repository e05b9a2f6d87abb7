// Expressions of blocks, alternatives, optional pieces and exclusions against a plain
// reading of what they mean: an operand matches where its pieces follow each other, with
// one of the alternatives, with or without the optional piece, and without the excluded
// text right after it. Every line where a match ends must be listed, whatever the order
// and lengths of the alternatives and wherever other matches stand.
#include "matcher_support.h"

#include <gtest/gtest.h>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

struct Operand {
    std::string keyword;  // in the keyword language
    std::string pattern;  // the same as a regular expression over one line
    std::string excluded; // text that must not follow a match; empty for none
};

class OperandGenerator {
public:
    explicit OperandGenerator(unsigned seed) : random_(seed) {}

    Operand Next() {
        Operand op;
        std::string head = Piece();
        op.keyword = head;
        op.pattern = head;
        switch (random_() % 3) {
        case 0: {
            std::string a = Piece(), b = Piece();
            op.keyword += "[" + a + "|" + b + "]";
            op.pattern += "(?:" + a + "|" + b + ")";
            break;
        }
        case 1: {
            std::string a = Piece();
            op.keyword += "[" + a + "]";
            op.pattern += "(?:" + a + ")?";
            break;
        }
        default:
            break;
        }
        if (random_() % 2 == 0) {
            std::string tail = Piece();
            op.keyword += tail;
            op.pattern += tail;
        }
        if (random_() % 3 == 0 || op.keyword == op.pattern) {
            op.excluded = Piece();
            op.keyword += "[^" + op.excluded + "]";
        }
        return op;
    }

    std::string Line() {
        std::string line;
        for (unsigned n = random_() % 12; n > 0; --n)
            line += "ab "[random_() % 3];
        return line;
    }

    unsigned Below(unsigned limit) { return random_() % limit; }

private:
    std::string Piece() {
        std::string piece;
        for (unsigned n = 1 + random_() % 3; n > 0; --n)
            piece += "ab"[random_() % 2];
        return piece;
    }

    std::mt19937 random_;
};

bool MatchEndsIn(const Operand& op, const std::string& line) {
    const std::regex pattern(op.pattern);
    for (std::size_t start = 0; start < line.size(); ++start) {
        for (std::size_t end = start + 1; end <= line.size(); ++end) {
            bool followed =
                !op.excluded.empty() && line.compare(end, op.excluded.size(), op.excluded) == 0;
            if (!followed && std::regex_match(line.begin() + start, line.begin() + end, pattern))
                return true;
        }
    }
    return false;
}

TEST(MatcherOracle, BlocksAlternativesAndExclusionsFindEveryPlaceTheyDescribe) {
    OperandGenerator generator(20261220);
    for (int round = 0; round < 300; ++round) {
        std::vector<Operand> operands(1 + generator.Below(3));
        for (Operand& op : operands)
            op = generator.Next();
        const bool all = generator.Below(2) == 0;
        std::string keyword;
        for (const Operand& op : operands)
            keyword += (keyword.empty() ? "" : all ? " && " : " || ") + op.keyword;
        CMatcherRig rig(keyword, "", true);
        ASSERT_TRUE(rig.Prepared()) << keyword;

        std::vector<std::string> lines(1 + generator.Below(4));
        std::string document;
        std::vector<int64_t> lineStarts;
        std::set<int> expected;
        int satisfied = 0;
        for (std::string& line : lines) {
            line = generator.Line();
            lineStarts.push_back(static_cast<int64_t>(document.size()));
            document += line + "\n";
        }
        for (const Operand& op : operands) {
            bool found = false;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                if (MatchEndsIn(op, lines[i])) {
                    expected.insert(static_cast<int>(i));
                    found = true;
                }
            }
            satisfied += found ? 1 : 0;
        }
        bool hit = all ? satisfied == static_cast<int>(operands.size()) : satisfied > 0;
        if (!hit)
            expected.clear();

        std::set<int> listed;
        for (int64_t pos : rig.Hits(document)) {
            int line = 0;
            while (line + 1 < static_cast<int>(lineStarts.size()) &&
                   lineStarts[static_cast<std::size_t>(line + 1)] <= pos)
                ++line;
            listed.insert(line);
        }
        ASSERT_EQ(listed, expected) << keyword << " on " << testing::PrintToString(document);
    }
}

} // namespace
