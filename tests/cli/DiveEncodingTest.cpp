// The same text written in each encoding a document may have: a dive finds the same lines
// in every copy, with the document's own line numbers and the hit positions of its own
// bytes, across block borders and line breaks.
#include "DiveRunner.h"
#include "support/Encoded.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iconv.h>
#include <map>
#include <regex>

namespace {

namespace fs = std::filesystem;

struct Form {
    const char* file;
    const char* iconvName;
    std::string bom;
};

const Form kForms[] = {
    {"sjis.txt", "CP932", ""},
    {"utf8.txt", "UTF-8", ""},
    {"utf8bom.txt", "UTF-8", "\xEF\xBB\xBF"},
    {"euc.txt", "EUC-JP", ""},
    {"jis.txt", "ISO-2022-JP", ""},
    {"utf16le.txt", "UTF-16LE", "\xFF\xFE"},
    {"utf16be.txt", "UTF-16BE", "\xFE\xFF"},
};

std::size_t CountChars(const std::string& utf8) {
    std::size_t n = 0;
    for (unsigned char byte : utf8)
        n += (byte & 0xC0) != 0x80;
    return n;
}

std::string CharPrefix(const std::string& utf8, std::size_t chars) {
    std::size_t at = 0;
    for (std::size_t seen = 0; at < utf8.size(); ++at) {
        if ((static_cast<unsigned char>(utf8[at]) & 0xC0) != 0x80 && seen++ == chars)
            break;
    }
    return utf8.substr(0, at);
}

// The document, with the first character of every planted hit. With a read buffer of 1 KB a
// block holds 1,023 bytes of CP932 text and each later block begins 256 bytes before the
// end of the one before: two hits straddle the first two block borders.
struct Document {
    explicit Document(const std::string& eol) {
        Add("先頭の行 first" + eol + "ここに");
        Plant(plain, "検索語があります" + eol);
        Plant(split, "分割" + eol + "語です" + eol);
        Plant(widths, "ＡＢＣ１２３ 全角" + eol);
        Add("x ");
        Plant(widths, "aBc123 half" + eol);
        FillTo(1021, eol);
        Plant(plain, "検索語" + eol);
        FillTo(1023 - 256 + 1023 - 1, eol);
        Plant(plain, "検索語 end" + eol);
        // Blocks without a hit between hits at ever other places of their blocks: copies in
        // UTF-8 pass over such blocks without converting them.
        for (int k = 0; k < 24; ++k) {
            AddLines(700 + 173 * static_cast<std::size_t>(k), eol);
            if (k % 3 == 0) {
                Plant(split, "分割" + eol + "語です" + eol);
            } else {
                Add("前置き");
                Plant(plain, "検索語" + eol);
            }
            // An ASCII keyword, which also passes blocks over, on a line and across lines.
            if (k % 4 == 1) {
                Add("an ASCII ");
                Plant(ascii, "Zolvanite line" + eol);
            }
            if (k % 4 == 3) {
                Add("part ");
                Plant(asciiSplit, "Zolv" + eol + "anite" + eol);
            }
        }
        Add("最後の行" + eol);
    }
    void Add(const std::string& utf8) {
        text += utf8;
        chars += CountChars(utf8);
        sjisBytes += Sjis(utf8).size();
    }
    void Plant(std::vector<std::size_t>& hits, const std::string& utf8) {
        hits.push_back(chars);
        Add(utf8);
    }
    // Lines of kana, then ASCII up to `offset` in the CP932 text.
    void FillTo(std::size_t offset, const std::string& eol) {
        const std::string line = "あいうえおかきくけこさしすせそ" + eol;
        while (sjisBytes + Sjis(line).size() + eol.size() < offset)
            Add(line);
        Add(std::string(offset - sjisBytes, 'x'));
    }

    // Lines of several lengths, one longer than the kept bytes of a block and one with a
    // character of the keyword but no hit, until `bytes` more bytes of CP932 text.
    void AddLines(std::size_t bytes, const std::string& eol) {
        const std::string lines[] = {
            "あいうえおかきくけこ", "日本語の文章とカタカナ、α。", "x = 1; // ascii", "検定の話",
            std::string(),
        };
        std::size_t until = sjisBytes + bytes;
        for (int i = 0; sjisBytes < until; ++i) {
            std::string line = lines[i % 5];
            if (line.empty()) {
                for (int n = 0; n < 300; ++n)
                    line += "長";
            }
            Add(line + eol);
        }
    }

    std::string text;
    std::size_t chars = 0;
    std::size_t sjisBytes = 0;
    std::vector<std::size_t> plain, split, widths, ascii, asciiSplit;
    // Both in the order of the text.
    std::vector<std::size_t> AllAscii() const {
        std::vector<std::size_t> all = ascii;
        all.insert(all.end(), asciiSplit.begin(), asciiSplit.end());
        std::sort(all.begin(), all.end());
        return all;
    }
};

struct Hit {
    int line;
    std::string text;
    long position;
    bool operator==(const Hit&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Hit& hit) {
    return out << hit.line << ":" << hit.position << ":" << hit.text;
}

// The offset in `bytes` (the whole document in `form`) of character `index` of the text.
long OwnOffset(const Form& form, const std::string& bytes, const std::string& text,
               std::size_t index) {
    std::string before = Encode(CharPrefix(text, index), form.iconvName);
    std::size_t at = form.bom.size() + before.size();
    if (std::string(form.iconvName) == "ISO-2022-JP") {
        if (before.size() >= 3 && before.compare(before.size() - 3, 3, "\x1B(B") == 0)
            at -= 3; // the return to ASCII that ends the prefix alone
        if (bytes[at] == '\x1B')
            at += 3; // the switch to JIS X 0208 before the character
    }
    return static_cast<long>(at);
}

class EncodingCliTest : public CliTest {
protected:
    EncodingCliTest() {
        fs::create_directories(runner.home);
        std::ofstream(runner.home + "/zolvane.INI") << "[FindOption]\nOptDispNum=2\n";
        for (const char* eol : {"\r\n", "\n"}) {
            std::string folder = eol[0] == '\r' ? "crlf/" : "lf/";
            documents.emplace(folder, Document(eol));
            for (const Form& form : kForms)
                bytes[folder + form.file] =
                    form.bom + Encode(documents.at(folder).text, form.iconvName);
        }
        for (const auto& [name, content] : bytes)
            File(name, content);
    }

    // What the dive should find in each file for the planted hits `which`.
    std::map<std::string, std::vector<Hit>>
    Expected(std::vector<std::size_t> (*which)(const Document&)) const {
        std::map<std::string, std::vector<Hit>> expected;
        for (const auto& [folder, document] : documents) {
            for (const Form& form : kForms) {
                std::string name = folder + form.file;
                for (std::size_t index : which(document)) {
                    std::string before = CharPrefix(document.text, index);
                    std::size_t lineStart = before.rfind('\n') + 1; // npos + 1 is 0
                    std::string line = document.text.substr(lineStart);
                    line = line.substr(0, line.find_first_of("\r\n"));
                    int number =
                        1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
                    expected[Tree() + "/" + name].push_back(
                        {number, line, OwnOffset(form, bytes.at(name), document.text, index)});
                }
            }
        }
        return expected;
    }

    // The hits of a dive: line numbers from the grep format, positions from the rows.
    std::map<std::string, std::vector<Hit>> Found(std::vector<std::string> args) {
        args.insert(args.begin(), {"--read-kb", "1"});
        DiveResult grep = Dive(args);
        EXPECT_EQ(grep.status, 0) << grep.err;
        args.insert(args.begin(), {"--format", "rows", "--view", "list"});
        DiveResult rows = Dive(args);
        std::map<std::string, std::vector<Hit>> found;
        const std::regex grepLine("(.*):([0-9]+):(.*)");
        for (const std::string& line : Lines(grep.out)) {
            std::smatch m;
            if (std::regex_match(line, m, grepLine))
                found[m[1]].push_back({std::stoi(m[2]), m[3], -1});
        }
        const std::regex rowLine("(.*) \\[([0-9A-F]+)\\] (.*)");
        std::map<std::string, std::size_t> next;
        for (const std::string& line : Lines(rows.out)) {
            std::smatch m;
            if (!std::regex_match(line, m, rowLine))
                continue;
            std::vector<Hit>& hits = found[m[1]];
            std::size_t& i = next[m[1]];
            if (i < hits.size())
                hits[i++].position = std::stol(m[2], nullptr, 16);
        }
        return found;
    }

    std::map<std::string, Document> documents;
    std::map<std::string, std::string> bytes; // by name below the tree
};

TEST_F(EncodingCliTest, EveryEncodingGivesTheSameLinesWithItsOwnLineNumbersAndPositions) {
    using Planted = std::vector<std::size_t> (*)(const Document&);
    const Planted plain = [](const Document& d) { return d.plain; };
    const Planted ascii = [](const Document& d) { return d.ascii; };
    const Planted allAscii = [](const Document& d) { return d.AllAscii(); };
    struct Case {
        std::vector<std::string> args;
        Planted planted;
    };
    const Case cases[] = {
        {{"検索語"}, plain},
        {{"--nolinebreak", "分割語"}, [](const Document& d) { return d.split; }},
        {{"--nocase", "--nowidth", "abc123"}, [](const Document& d) { return d.widths; }},
        {{"--nocase", "--nowidth", "検索語"}, plain},
        {{"--attr", "100000000", "Zolvanite"}, ascii},
        {{"--attr", "100000010", "Zolvanite"}, allAscii},
        {{"--attr", "100001000", "Zolvanite"}, ascii},
        {{"zOLVANITE"}, ascii},
    };
    for (const Case& c : cases) {
        std::map<std::string, std::vector<Hit>> found = Found(c.args);
        std::map<std::string, std::vector<Hit>> expected = Expected(c.planted);
        for (const auto& [file, hits] : expected)
            EXPECT_EQ(found[file], hits) << c.args.back() << " in " << file;
        EXPECT_EQ(found.size(), expected.size()) << c.args.back();
    }
}

} // namespace

namespace {

// A tree mixing the encodings, an archive among them; the log counts what was read.
class MixedTreeCliTest : public CliTest {
protected:
    MixedTreeCliTest() {
        const std::string text = "一行目\r\n混在する木の検索\r\n";
        File("sjis.txt", Sjis(text));
        File("utf8.txt", text);
        File("utf16.txt", Encode(text, "UTF-16LE")); // no byte-order mark
        std::string scratch = temp.str() + "/scratch";
        fs::create_directories(scratch);
        std::ofstream(scratch + "/u.txt", std::ios::binary) << text;
        std::ofstream(scratch + "/s.txt", std::ios::binary) << Sjis(text);
        RunFixtureCommand("python3 '" + std::string(ZOLVANE_SOURCE_DIR) +
                          "/scripts/fixtures/zip.py' '" + Tree() + "/m.zip' 'utf8.txt=" + scratch +
                          "/u.txt@deflate' 'sjis.txt=" + scratch + "/s.txt'");
    }
};

TEST_F(MixedTreeCliTest, ArchiveMembersAreReadInTheirOwnEncodings) {
    DiveResult r = Dive({"--log", "木の検索"});
    EXPECT_EQ(r.status, 0) << r.err;
    std::string t = Tree() + "/";
    for (const char* file : {"sjis.txt", "utf8.txt", "m.zip;utf8.txt", "m.zip;sjis.txt"})
        EXPECT_NE(r.out.find(t + file + ":2:混在する木の検索\n"), std::string::npos) << file << "\n"
                                                                                     << r.out;
    EXPECT_EQ(r.out.find(t + "utf16.txt:"), std::string::npos)
        << r.out; // without a mark read as Shift-JIS
    EXPECT_NE(r.err.find("\n 文字コード-> Shift-JIS: 3  UTF-8: 2\n"), std::string::npos)
        << r.err; // the log
}

TEST_F(MixedTreeCliTest, TheChoiceOfEncodingHoldsForEveryDocument) {
    struct Case {
        const char* choice;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {"sjis", {"sjis.txt", "m.zip;sjis.txt"}},
        {"utf8", {"utf8.txt", "m.zip;utf8.txt"}},
        {"utf16", {"utf16.txt"}},
    };
    for (const Case& c : cases) {
        DiveResult r = Dive({"--encoding", c.choice, "木の検索"});
        std::string expected;
        for (const std::string& file : c.found)
            expected += Tree() + "/" + file + ":2:混在する木の検索\n";
        EXPECT_EQ(SortedLines(r.out), SortedLines(expected)) << c.choice;
    }
    DiveResult bad = Dive({"--encoding", "latin1", "x"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("--encoding is auto, sjis, utf8, eucjp, jis or utf16, not latin1"),
              std::string::npos)
        << bad.err;
}

} // namespace

namespace {

// English-text matching compares bytes; in a converted document those are the document's
// own, so the second byte of a CP932 character is no letter there.
TEST_F(CliTest, EnglishTextMatchingInAConvertedDocumentFindsOnlyItsOwnBytes) {
    File("sjis.txt", Sjis("ア\n"));
    File("utf8.txt", "ア\n");
    File("letter.txt", "Ａ and A\n");
    DiveResult r = Dive({"--attr", "000000000", "A"});
    EXPECT_EQ(SortedLines(r.out),
              SortedLines(Tree() + "/sjis.txt:1:ア\n" + Tree() + "/letter.txt:1:Ａ and A\n"))
        << r.err;
}

} // namespace

namespace {

// Whether the text comes back the same from `encoding` (iconv name), so a file in that
// encoding holds it.
bool RoundTrips(const std::string& utf8, const char* encoding) {
    auto convert = [](const std::string& in, const char* to, const char* from, std::string& out) {
        iconv_t cd = iconv_open(to, from);
        if (cd == reinterpret_cast<iconv_t>(-1))
            return false;
        std::string source = in;
        out.assign(source.size() * 4 + 16, '\0');
        char* inPtr = source.data();
        char* outPtr = out.data();
        std::size_t inLeft = source.size(), outLeft = out.size();
        bool ok = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1) &&
                  iconv(cd, nullptr, nullptr, &outPtr, &outLeft) != static_cast<std::size_t>(-1);
        iconv_close(cd);
        out.resize(out.size() - outLeft);
        return ok;
    };
    std::string encoded, back;
    return convert(utf8, encoding, "UTF-8", encoded) && convert(encoded, "UTF-8", encoding, back) &&
           back == utf8;
}

// The same tree in every encoding prints its hit and context lines as each file holds them:
// characters CP932 lacks, a carriage return inside a line, CR LF and LF line ends, and a line
// longer than a block.
TEST_F(CliTest, EveryEncodingPrintsItsLinesAsTheFileHoldsThem) {
    const char* const pieces[] = {" café", " 😀", " 한국어", " 〜−—‖", " ½", " NBSP\u00a0x", " ｶﾅ"};
    struct Form {
        const char* name;
        const char* iconvName;
        std::string bom;
    };
    const Form forms[] = {
        {"sjis", "CP932", ""},
        {"utf8", "UTF-8", ""},
        {"euc", "EUC-JP", ""},
        {"jis", "ISO-2022-JP", ""},
        {"utf16le", "UTF-16LE", "\xFF\xFE"},
        {"utf16be", "UTF-16BE", "\xFE\xFF"},
    };
    std::string expected;
    for (const char* eol : {"\r\n", "\n"}) {
        for (const Form& form : forms) {
            std::string held;
            for (const char* piece : pieces) {
                if (RoundTrips(piece, form.iconvName))
                    held += piece;
            }
            std::string longLine;
            for (int i = 0; i < 700; ++i)
                longLine += "長";
            const std::vector<std::string> lines = {"先頭です" + held, "検索語です" + held,
                                                    "lone\rCR です", longLine + "検索語" + held,
                                                    "最後です"};
            std::string text;
            for (const std::string& line : lines)
                text += line + eol;
            std::string name = std::string(eol[0] == '\r' ? "crlf-" : "lf-") + form.name + ".txt";
            File(name, form.bom + Encode(text, form.iconvName));
            for (std::size_t n = 0; n < lines.size(); ++n) {
                char separator = n == 1 || n == 3 ? ':' : '-';
                expected += Tree() + "/" + name + separator + std::to_string(n + 1) + separator +
                            lines[n] + "\n";
            }
        }
    }
    DiveResult r = Dive({"--read-kb", "1", "-C", "1", "検索語"});
    EXPECT_EQ(r.status, 0) << r.err;
    std::vector<std::string> printed;
    for (const std::string& line : SortedLines(r.out)) {
        if (line != "--")
            printed.push_back(line);
    }
    EXPECT_EQ(printed, SortedLines(expected));
}

// A NUL character makes a document binary in every encoding; --text prints its lines.
TEST_F(CliTest, ANulCharacterMakesADocumentBinaryInEveryEncoding) {
    const std::string text = std::string("検索語です\n") + '\0' + "x\n";
    File("sjis.txt", Sjis(text));
    File("utf8.txt", text);
    File("euc.txt", Encode(text, "EUC-JP"));
    File("utf16.txt", "\xFF\xFE" + Encode(text, "UTF-16LE"));
    DiveResult r = Dive({"検索語"});
    std::string expected;
    for (const char* name : {"sjis.txt", "utf8.txt", "euc.txt", "utf16.txt"})
        expected += Tree() + "/" + name + ": binary file matches\n";
    EXPECT_EQ(SortedLines(r.out), SortedLines(expected)) << r.err;
    DiveResult asText = Dive({"--text", "-h", "-N", "検索語"});
    EXPECT_EQ(asText.out, "検索語です\n検索語です\n検索語です\n検索語です\n") << asText.err;
}

// A keyword with characters Shift-JIS cannot write finds them in every encoding that holds
// them, under the case rules, alone and inside expressions; it finds nothing in Shift-JIS,
// where the other operands of an expression still do. The result list keeps 〓 for them.
TEST_F(CliTest, KeywordsWithCharactersShiftJisLacksFindThemWhereADocumentHoldsThem) {
    const std::vector<std::string> pieces = {"café", "CAFÉ", "😀", "简体", "한국어"};
    struct Form {
        const char* name;
        const char* iconvName;
        const char* holds; // the encoding whose characters the document may use
        std::string bom;
    };
    const Form forms[] = {
        {"sjis", "CP932", "CP932", ""},
        {"utf8", "UTF-8", "UTF-8", ""},
        {"euc", "EUC-JP", "EUC-JP", ""},
        {"jis", "ISO-2022-JP-2", "EUC-JP", ""}, // JIS X 0212 after its escape sequence
        {"utf16le", "UTF-16LE", "UTF-16LE", "\xFF\xFE"},
        {"utf16be", "UTF-16BE", "UTF-16BE", "\xFE\xFF"},
    };
    // Where each piece stands in each file, as "file:line:text".
    std::map<std::string, std::vector<std::string>> at;
    for (const Form& form : forms) {
        std::vector<std::string> lines = {"日本語の文書です", "検索語です"};
        for (const std::string& piece : pieces) {
            if (RoundTrips(piece, form.holds))
                lines.push_back("ここに" + piece + "があります");
        }
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        std::string name = std::string(form.name) + ".txt";
        File(name, form.bom + Encode(text, form.iconvName));
        for (std::size_t n = 0; n < lines.size(); ++n) {
            std::string found = Tree() + "/" + name + ":" + std::to_string(n + 1) + ":" + lines[n];
            for (const std::string& piece : pieces) {
                if (lines[n].find(piece) != std::string::npos)
                    at[piece].push_back(found);
            }
            if (n == 1)
                at["検索語"].push_back(found);
        }
    }
    auto join = [&](std::initializer_list<const char*> keys) {
        std::string lines;
        for (const char* key : keys) {
            for (const std::string& line : at[key])
                lines += line + "\n";
        }
        return SortedLines(lines);
    };
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{"-s", "café"}, join({"café"})},
        {{"-s", "CAFÉ"}, join({"CAFÉ"})},
        {{"-i", "CAFÉ"}, join({"café", "CAFÉ"})},
        {{"-i", "--nowidth", "café"}, join({"café", "CAFÉ"})},
        {{"😀"}, join({"😀"})},
        {{"简体"}, join({"简体"})},
        {{"--nowidth", "한국어"}, join({"한국어"})},
        {{"-e", "한국어 || 検索語"}, join({"한국어", "検索語"})},
        {{"-e", "-s", "café && !検索語"}, {}},
        {{"-e", "-s", "caf? || 简?"}, join({"café", "简体"})},
        {{"-f", Scratch("keywords.txt", "한국어\n検索語\n")}, join({"한국어", "検索語"})},
    };
    for (const Case& c : cases) {
        DiveResult r = Dive(c.args);
        EXPECT_EQ(r.status, c.expected.empty() ? 1 : 0) << c.args.back() << r.err;
        EXPECT_EQ(SortedLines(r.out), c.expected) << c.args.back();
    }
    // The result list and its tag file keep the CP932 text, 〓 for what CP932 lacks.
    std::string tag = Scratch("unicode.tax", "");
    ASSERT_EQ(Dive({"--save", tag, "-s", "😀"}).status, 0);
    DiveResult shown = runner.Run({"--show", tag});
    std::string kept;
    for (const std::string& line : at["😀"])
        kept += std::regex_replace(line, std::regex("😀"), "〓") + "\n";
    EXPECT_EQ(SortedLines(shown.out), SortedLines(kept)) << shown.err;
}

} // namespace
