// The folds beyond width and case from the command line: each switch finds the other forms
// in Shift-JIS and Unicode documents and marks exactly them, also across block borders.
#include "DiveRunner.h"
#include "support/Encoded.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string kOn = "\x1b[01;31m\x1b[K", kOff = "\x1b[m\x1b[K";

std::string Marked(const std::string& text) {
    return kOn + text + kOff;
}

struct FoldDive {
    const char* fold;
    const char* keyword;
    const char* document; // UTF-8, lines ended by CR LF
    std::vector<std::string> lines;
    // The lines of a Unicode document where they differ: printed as the document has them.
    std::vector<std::string> unicodeLines = {};
};

const FoldDive kDives[] = {
    {"--kana",
     "ふぁいる",
     "ファイル\r\nﾌｧｲﾙ\r\nふぁいる\r\nファイト\r\n",
     {Marked("ファイル"), Marked("ﾌｧｲﾙ"), Marked("ふぁいる")}},
    {"--kanji-forms",
     "渡辺",
     "渡辺さん\r\n渡邊さん\r\n渡邉さん\r\n渡部さん\r\n",
     {Marked("渡辺") + "さん", Marked("渡邊") + "さん", Marked("渡邉") + "さん"}},
    {"--compat", "(株)", "㈱と(株)と株\r\n", {Marked("㈱") + "と" + Marked("(株)") + "と株"}},
    {"--compat", "㌔", "10キロ、10㌔\r\n", {"10" + Marked("キロ") + "、10" + Marked("㌔")}},
    {"--variants",
     "〜",
     "〜と～\r\n",
     {Marked("～") + "と" + Marked("～")},
     {Marked("〜") + "と" + Marked("～")}},
};

std::vector<std::string> Lines(const std::string& out) {
    std::vector<std::string> lines;
    for (std::size_t from = 0, at; (at = out.find('\n', from)) != std::string::npos; from = at + 1)
        lines.push_back(out.substr(from, at - from));
    return lines;
}

TEST_F(CliTest, EachFoldFindsAndMarksTheOtherFormsInEveryEncoding) {
    const std::pair<const char*, std::string> encodings[] = {
        {"CP932", ""}, {"UTF-8", ""}, {"UTF-16LE", "\xFF\xFE"}};
    for (const auto& [encoding, bom] : encodings) {
        for (const FoldDive& d : kDives) {
            File("d.txt", bom + Encode(d.document, encoding));
            DiveResult r = Dive({"--color=always", "-h", "-N", d.fold, d.keyword});
            EXPECT_EQ(r.status, 0) << r.err;
            // A Unicode document's wave dash prints as itself; in CP932 it has one form only.
            bool unicode = std::string(encoding) != "CP932" && !d.unicodeLines.empty();
            EXPECT_EQ(Lines(r.out), unicode ? d.unicodeLines : d.lines)
                << d.fold << " " << d.keyword << " in " << encoding;
            // Without the switch only the keyword's own form is found, on one line.
            DiveResult off = Dive({"-c", "-h", d.keyword});
            EXPECT_EQ(off.out, "1\n") << d.fold << " " << d.keyword << " in " << encoding;
        }
    }
}

// With 1 KB blocks the second block takes over at byte 1023: a hit of another length than
// its keyword is found wherever it lies against that border (the first line is 14 bytes).
TEST_F(CliTest, FoldsThatChangeTheLengthFindAcrossBlockBorders) {
    struct Case {
        const char* keyword;
        const char* text;
    } cases[] = {{"㌔", "キロ"}, {"キロ", "㌔"}, {"平成", "㍻"}, {"ふぁいる", "ﾌｧｲﾙ"}};
    for (const Case& c : cases) {
        for (int pad = 1002; pad <= 1010; ++pad) {
            // The first line makes the document plainly Shift-JIS: half-width kana alone
            // read as well as EUC-JP.
            File("d.txt", Sjis("日本語の文書\r\n") +
                              std::string(static_cast<std::size_t>(pad), 'x') + Sjis(c.text) +
                              "\r\n");
            DiveResult r = Dive({"--read-kb", "1", "--kana", "--compat", "-h", "-N", c.keyword});
            EXPECT_EQ(r.out, std::string(static_cast<std::size_t>(pad), 'x') + c.text + "\n")
                << c.keyword << " pad " << pad << ": " << r.err;
        }
    }
}

TEST_F(CliTest, HelpNamesTheFolds) {
    std::string help = Dive({"--help"}).out;
    for (const char* fold : {"--kana", "--compat", "--variants", "--kanji-forms"})
        EXPECT_NE(help.find(fold), std::string::npos) << fold;
}

} // namespace
