#include "files/EncodingConverter.h"

#include "core/text/PrivateForms.h"
#include "files/Cp932Forms.h"

#include <cstring>
#include <stdexcept>

#if defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace {

// The input consumed up to p.
void Advance(CEncodingConverter::Run& run, const unsigned char* p) {
    run.inPos += p - run.in;
    run.in = p;
}

char32_t DecodeUtf8(const unsigned char* p, int length) {
    switch (length) {
    case 1:
        return p[0];
    case 2:
        return static_cast<char32_t>((p[0] & 0x1F) << 6 | (p[1] & 0x3F));
    case 3:
        return static_cast<char32_t>((p[0] & 0x0F) << 12 | (p[1] & 0x3F) << 6 | (p[2] & 0x3F));
    default:
        return static_cast<char32_t>((p[0] & 0x07) << 18 | (p[1] & 0x3F) << 12 |
                                     (p[2] & 0x3F) << 6 | (p[3] & 0x3F));
    }
}

bool IsSurrogate(unsigned int unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

// ASCII is copied kAsciiRun bytes at a time, and taken as far as it goes among them.
constexpr int kAsciiRun = 16;

// How many of the kAsciiRun bytes from p are ASCII before the first that is not.
int LeadingAscii(const unsigned char* p) {
#if defined(__x86_64__)
    unsigned int high = static_cast<unsigned int>(
        _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))));
    return high != 0 ? __builtin_ctz(high) : kAsciiRun;
#else
    int ascii = 0;
    while (ascii < kAsciiRun && p[ascii] < 0x80)
        ++ascii;
    return ascii;
#endif
}

} // namespace

// Where converted bytes go, held in locals while a piece is converted: the compiler must
// assume that a byte written through a pointer may change the Run it came from, so
// writing through the Run's own pointers would reload them after every byte.
struct CEncodingConverter::Output {
    explicit Output(const CEncodingConverter::Run& run)
        : out(run.out), end(run.outEnd), origin(run.outOrigin), marks(*run.marks),
          usual(run.marks->Usual()) {}
    void StoreTo(CEncodingConverter::Run& run) const { run.out = out; }
    bool HasRoom() const { return end - out >= 2; }
    std::ptrdiff_t Room() const { return end - out; }
    // The next character written begins at document offset `pos`.
    void Mark(int64_t pos) { marks.Add(static_cast<int>(out - origin), pos); }
    // Both bytes are written whatever the form's length (HasRoom holds), so that mixed text
    // costs no mispredicted branch per character.
    void PutForm(unsigned int code) {
        unsigned int two = code > 0xFF;
        out[0] = static_cast<unsigned char>(two ? code >> 8 : code);
        out[1] = static_cast<unsigned char>(code);
        out += 1 + two;
    }
    // The form of a character of `length` document bytes at `pos`, with a mark after it
    // when its form usually takes another length.
    void Put(unsigned int code, int64_t pos, int length) {
        PutForm(code);
        if (length != usual.OfCode(code))
            Mark(pos + length);
    }

    unsigned char* out;
    unsigned char* end;
    const unsigned char* origin;
    COffsetMarks& marks;
    const UsualLengths usual;
};

void CEncodingConverter::Start(DocumentEncoding encoding) {
    if (encoding == DocumentEncoding::ShiftJis)
        throw std::logic_error("Shift-JIS documents are read as they are");
    encoding_ = encoding;
    jisMode_ = JisMode::Ascii;
    forms_ = &CCp932Forms::Get();
}

unsigned int CEncodingConverter::FormOf(char32_t c) const {
    unsigned int code = forms_->OfUnicode(c);
    if (code == kPlaceholderCode && private_ != nullptr) {
        if (unsigned int own = private_->OfUnicode(c))
            return own;
    }
    return code;
}

unsigned int CEncodingConverter::FormOfJis0212(int row, int cell) const {
    unsigned int own = private_ != nullptr ? private_->OfJis0212(row, cell) : 0;
    return own != 0 ? own : kPlaceholderCode;
}

void CEncodingConverter::Convert(Run& run) {
    switch (encoding_) {
    case DocumentEncoding::Utf8:
        return ConvertUtf8(run);
    case DocumentEncoding::EucJp:
        return ConvertEucJp(run);
    case DocumentEncoding::Jis:
        return ConvertJis(run);
    case DocumentEncoding::Utf16Le:
        return ConvertUtf16(run, false);
    case DocumentEncoding::Utf16Be:
        return ConvertUtf16(run, true);
    case DocumentEncoding::ShiftJis:
        break;
    }
    throw std::logic_error("converter used before Start");
}

// ASCII, and the three-byte characters of leads 0xE1-0xEF but 0xED (kana, kanji and
// full-width forms, which need no test for overlong forms or surrogates), take the short
// ways: ASCII up to sixteen bytes at a time, a three-byte character by one look-up, and
// neither of them needs a mark. The rest, and anything malformed, go through
// Utf8SequenceAt.
void CEncodingConverter::ConvertUtf8(Run& run) {
    const unsigned char* const in = run.in;
    const unsigned char* const end = run.inEnd;
    const int64_t inPos = run.inPos;
    const CCp932Forms& forms = *forms_;
    const uint16_t* const basicPlane = forms.BasicPlane();
    Output o(run);
    o.Mark(inPos);
    const unsigned char* p = in;
    while (p < end && o.HasRoom()) {
        unsigned int lead = p[0];
        if (lead < 0x80) {
            if (end - p >= kAsciiRun && o.Room() >= kAsciiRun) {
                int ascii = LeadingAscii(p);
                std::memcpy(o.out, p, kAsciiRun);
                o.out += ascii;
                p += ascii;
            } else {
                *o.out++ = static_cast<unsigned char>(lead);
                ++p;
            }
            continue;
        }
        if (end - p >= 3) {
            unsigned int b1 = p[1], b2 = p[2];
            bool common = (lead - 0xE1 <= 0xEF - 0xE1) & (lead != 0xED) & ((b1 & 0xC0) == 0x80) &
                          ((b2 & 0xC0) == 0x80);
            if (common) {
                unsigned int c = (lead & 0x0F) << 12 | (b1 & 0x3F) << 6 | (b2 & 0x3F);
                unsigned int code = basicPlane[c];
                if (code == kPlaceholderCode) [[unlikely]]
                    code = FormOf(c);
                o.PutForm(code);
                p += 3;
                if (code < 0x80) // an ASCII form of a three-byte character
                    o.Mark(inPos + (p - in));
                continue;
            }
        }
        int length = Utf8SequenceAt(p, end);
        if (length == kCutSequence && !run.inputEnds)
            break;
        int taken = length > 0 ? length : 1;
        o.Put(length > 0 ? FormOf(DecodeUtf8(p, length)) : kPlaceholderCode, inPos + (p - in),
              taken);
        p += taken;
    }
    o.StoreTo(run);
    Advance(run, p);
}

void CEncodingConverter::ConvertEucJp(Run& run) {
    const unsigned char* const in = run.in;
    const unsigned char* const end = run.inEnd;
    const int64_t inPos = run.inPos;
    Output o(run);
    o.Mark(inPos);
    const unsigned char* p = in;
    while (p < end && o.HasRoom()) {
        int length = EucJpSequenceAt(p, end);
        if (length == kCutSequence && !run.inputEnds)
            break;
        unsigned int code = kPlaceholderCode; // broken
        if (length == 1)
            code = *p;
        else if (length == 2)
            code = *p == 0x8E ? p[1] : forms_->OfJis(p[0] - 0xA0, p[1] - 0xA0);
        else if (length == 3) // JIS X 0212, which CP932 lacks
            code = FormOfJis0212(p[1] - 0xA0, p[2] - 0xA0);
        int taken = length > 0 ? length : 1;
        o.Put(code, inPos + (p - in), taken);
        p += taken;
    }
    o.StoreTo(run);
    Advance(run, p);
}

// The character after an escape sequence, and the first one of the piece, get a mark of
// their own: the sequences take document bytes and write nothing.
void CEncodingConverter::ConvertJis(Run& run) {
    Output o(run);
    const unsigned char* p = run.in;
    bool markNext = true;
    while (p < run.inEnd && o.HasRoom()) {
        if (*p == 0x1B) {
            JisEscape escape = JisEscapeAt(p, run.inEnd);
            if (escape.length == kCutSequence && !run.inputEnds)
                break;
            if (escape.length > 0) {
                jisMode_ = escape.mode;
                p += escape.length;
                markNext = true;
                continue;
            }
        }
        if (markNext) {
            o.Mark(run.inPos + (p - run.in));
            markNext = false;
        }
        if (!ConvertJisCharacter(run, o, p))
            break;
    }
    o.StoreTo(run);
    Advance(run, p);
}

bool CEncodingConverter::ConvertJisCharacter(const Run& run, Output& o, const unsigned char*& p) {
    int64_t pos = run.inPos + (p - run.in);
    unsigned char byte = *p;
    bool graphic = byte >= 0x21 && byte <= 0x7E;
    if (!graphic || jisMode_ == JisMode::Ascii) {
        o.Put(byte < 0x80 ? byte : kPlaceholderCode, pos, 1); // controls keep every mode's lines
        ++p;
        return true;
    }
    if (jisMode_ == JisMode::HalfKana) {
        o.Put(byte <= 0x5F ? byte + 0x80u : kPlaceholderCode, pos, 1);
        ++p;
        return true;
    }
    if (p + 1 >= run.inEnd && !run.inputEnds)
        return false;
    bool pair = p + 1 < run.inEnd && p[1] >= 0x21 && p[1] <= 0x7E;
    unsigned int code = kPlaceholderCode; // broken
    if (pair && jisMode_ == JisMode::Jis0208)
        code = forms_->OfJis(byte - 0x20, p[1] - 0x20);
    else if (pair && jisMode_ == JisMode::Jis0212)
        code = FormOfJis0212(byte - 0x20, p[1] - 0x20);
    o.Put(code, pos, pair ? 2 : 1);
    p += pair ? 2 : 1;
    return true;
}

void CEncodingConverter::ConvertUtf16(Run& run, bool bigEndian) {
    auto unitAt = [bigEndian](const unsigned char* at) {
        return bigEndian ? static_cast<unsigned int>(at[0] << 8 | at[1])
                         : static_cast<unsigned int>(at[1] << 8 | at[0]);
    };
    const unsigned char* const in = run.in;
    const unsigned char* const end = run.inEnd;
    const int64_t inPos = run.inPos;
    Output o(run);
    o.Mark(inPos);
    const unsigned char* p = in;
    while (end - p >= 2 && o.HasRoom()) {
        int64_t pos = inPos + (p - in);
        unsigned int unit = unitAt(p);
        if (!IsSurrogate(unit)) {
            o.Put(unit < 0x80 ? unit : FormOf(unit), pos, 2);
            p += 2;
            continue;
        }
        // Beyond the basic plane: a whole pair is one character.
        if (unit < 0xDC00 && end - p < 4 && !run.inputEnds)
            break;
        bool pair =
            unit < 0xDC00 && end - p >= 4 && unitAt(p + 2) >= 0xDC00 && IsSurrogate(unitAt(p + 2));
        char32_t c = pair ? 0x10000 + ((unit - 0xD800) << 10 | (unitAt(p + 2) - 0xDC00)) : 0;
        o.Put(pair ? FormOf(c) : kPlaceholderCode, pos, pair ? 4 : 2);
        p += pair ? 4 : 2;
    }
    if (end - p == 1 && run.inputEnds && o.HasRoom()) {
        o.Put(kPlaceholderCode, inPos + (p - in), 1); // an odd byte at the end
        ++p;
    }
    o.StoreTo(run);
    Advance(run, p);
}
