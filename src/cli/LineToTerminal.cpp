/*
 * Turns a piece of a line into UTF-8 for output, choosing the decoder by the document's encoding.
 * Shift-JIS goes to ToTerminal; the other decoders here append to a string that LineToTerminal
 * clears first. EUC-JP characters are converted one at a time through iconv, and ISO-2022-JP
 * characters are rewritten as EUC-JP so that both end in PutEucJp. A sequence that cannot be
 * decoded yields U+FFFD and decoding goes on after it, so damage in one place does not lose the
 * rest of the line.
 */
#include "cli/LineToTerminal.h"

#include "cli/TerminalText.h"
#include "core/text/Utf8Text.h"
#include "files/EncodedSequences.h"

#include <iconv.h>

namespace {

const char kReplacement[] = "\xEF\xBF\xBD"; // U+FFFD

void FromUtf8(const unsigned char* p, const unsigned char* end, std::string& out) {
    while (p < end) {
        int length = Utf8SequenceAt(p, end);
        if (length <= 0) {
            out += kReplacement;
            // Only one byte is given up, so a valid character right after a bad byte is still
            // found.
            ++p;
            continue;
        }
        out.append(reinterpret_cast<const char*>(p), static_cast<std::size_t>(length));
        p += length;
    }
}

void FromUtf16(const unsigned char* p, const unsigned char* end, bool bigEndian, std::string& out) {
    auto unitAt = [bigEndian](const unsigned char* at) {
        return bigEndian ? char32_t{at[0]} << 8 | at[1] : char32_t{at[1]} << 8 | at[0];
    };
    while (p < end) {
        // An odd byte left at the end cannot form a unit and gives one replacement character.
        if (end - p < 2) {
            out += kReplacement;
            break;
        }
        char32_t unit = unitAt(p);
        p += 2;
        bool high = unit >= 0xD800 && unit <= 0xDBFF;
        // p already stands on the next unit. D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. A
        // high surrogate without its partner is replaced alone, and the unit after it is decoded
        // in its own right.
        if (high && end - p >= 2 && unitAt(p) >= 0xDC00 && unitAt(p) <= 0xDFFF) {
            AppendUtf8(0x10000 + ((unit - 0xD800) << 10) + (unitAt(p) - 0xDC00), out);
            p += 2;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            out += kReplacement;
        } else {
            AppendUtf8(unit, out);
        }
    }
}

// One EUC-JP character of `length` bytes through the platform's converter.
void PutEucJp(const unsigned char* p, int length, std::string& out) {
    // Opened at the first call and kept for the later ones.
    static iconv_t fromEuc = iconv_open("UTF-8", "EUC-JP");
    char in[3];
    for (int i = 0; i < length; ++i)
        in[i] = static_cast<char>(p[i]);
    char utf8[8];
    char* from = in;
    char* to = utf8;
    std::size_t inLeft = static_cast<std::size_t>(length);
    std::size_t outLeft = sizeof utf8;
    iconv(fromEuc, nullptr, nullptr, nullptr, nullptr);
    if (fromEuc == reinterpret_cast<iconv_t>(-1) ||
        iconv(fromEuc, &from, &inLeft, &to, &outLeft) == static_cast<std::size_t>(-1)) {
        out += kReplacement;
        return;
    }
    out.append(utf8, static_cast<std::size_t>(to - utf8));
}

void FromEucJp(const unsigned char* p, const unsigned char* end, std::string& out) {
    while (p < end) {
        int length = EucJpSequenceAt(p, end);
        if (length == 1) {
            out += static_cast<char>(*p);
        } else if (length > 1) {
            PutEucJp(p, length, out);
        } else {
            out += kReplacement;
            length = 1;
        }
        p += length;
    }
}

// The set an ISO-2022-JP line has switched to at `at`, from the escapes before it.
JisMode JisModeAt(const unsigned char* lineBegin, const unsigned char* at) {
    JisMode mode = JisMode::Ascii;
    for (const unsigned char* p = lineBegin; p < at; ++p) {
        if (*p != 0x1B)
            continue;
        // The search is bounded by the piece's start, so an escape that begins inside the piece is
        // left for FromJis to handle.
        JisEscape escape = JisEscapeAt(p, at);
        if (escape.length > 0)
            mode = escape.mode;
    }
    return mode;
}

// ISO-2022-JP as the EUC-JP bytes of its characters: the two encodings share the JIS codes.
void FromJis(JisMode mode, const unsigned char* p, const unsigned char* end, std::string& out) {
    while (p < end) {
        if (*p == 0x1B) {
            JisEscape escape = JisEscapeAt(p, end);
            // A known escape changes the set and prints nothing; an unknown one falls through and
            // its ESC byte is copied like other ASCII.
            if (escape.length > 0) {
                mode = escape.mode;
                p += escape.length;
                continue;
            }
        }
        int width = mode == JisMode::Jis0208 || mode == JisMode::Jis0212 ? 2 : 1;
        // Controls, blanks, bytes outside 0x21 to 0x7E and a pair cut off by the end are taken
        // singly, whatever the set. This keeps the copy into euc from reading past the end.
        if (*p < 0x21 || *p > 0x7E || mode == JisMode::Ascii || end - p < width) {
            if (*p < 0x80)
                out += static_cast<char>(*p);
            else
                out += kReplacement;
            ++p;
            continue;
        }
        unsigned char euc[3];
        int length = 0;
        if (mode == JisMode::HalfKana)
            euc[length++] = 0x8E;
        else if (mode == JisMode::Jis0212)
            euc[length++] = 0x8F;
        // Setting the high bit turns a JIS code into its EUC-JP form: 24 22 becomes A4 A2. With
        // the 0x8F prefix a JIS X 0212 character fills all three bytes.
        for (int i = 0; i < width; ++i)
            euc[length++] = static_cast<unsigned char>(p[i] | 0x80);
        PutEucJp(euc, length, out);
        p += width;
    }
}

} // namespace

void LineToTerminal(const LineText& line, const char* piece, std::size_t length, std::string& out) {
    if (line.encoding == DocumentEncoding::ShiftJis)
        return ToTerminal(piece, length, out);
    const auto* p = reinterpret_cast<const unsigned char*>(piece);
    const auto* end = p + length;
    out.clear();
    // A byte order mark is dropped only at offset 0 of the document; the same bytes further on are
    // text and are kept.
    bool documentStart = line.start + (piece - line.bytes) == 0;
    switch (line.encoding) {
    case DocumentEncoding::Utf8:
        if (documentStart && length >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF)
            p += 3;
        return FromUtf8(p, end, out);
    case DocumentEncoding::Utf16Le:
    case DocumentEncoding::Utf16Be: {
        bool bigEndian = line.encoding == DocumentEncoding::Utf16Be;
        if (documentStart && length >= 2 && p[bigEndian ? 0 : 1] == 0xFE &&
            p[bigEndian ? 1 : 0] == 0xFF)
            p += 2;
        return FromUtf16(p, end, bigEndian, out);
    }
    case DocumentEncoding::EucJp:
        return FromEucJp(p, end, out);
    case DocumentEncoding::Jis: {
        const auto* begin = reinterpret_cast<const unsigned char*>(line.bytes);
        // A piece from the middle of a line, such as a single hit, may have no escape of its own,
        // so the set comes from the bytes before it. That works only when the bytes held begin
        // where the line does; otherwise decoding starts in ASCII.
        JisMode mode = line.start == line.lineStart ? JisModeAt(begin, p) : JisMode::Ascii;
        return FromJis(mode, p, end, out);
    }
    case DocumentEncoding::ShiftJis:
        break;
    }
}
