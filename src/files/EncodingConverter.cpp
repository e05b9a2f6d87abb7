#include "files/EncodingConverter.h"

#include "files/Cp932Forms.h"

#include <stdexcept>

namespace {

bool HasRoom(const CEncodingConverter::Run& run) {
    return run.outEnd - run.out >= 2;
}

void Put(CEncodingConverter::Run& run, unsigned int code, int64_t pos) {
    if (code > 0xFF) {
        *run.out++ = static_cast<unsigned char>(code >> 8);
        *run.map++ = pos;
    }
    *run.out++ = static_cast<unsigned char>(code);
    *run.map++ = pos;
}

// The input consumed up to p.
void Advance(CEncodingConverter::Run& run, const unsigned char* p) {
    run.inPos += p - run.in;
    run.in = p;
}

char32_t DecodeUtf8(const unsigned char* p, int length) {
    switch (length) {
    case 2:
        return static_cast<char32_t>((p[0] & 0x1F) << 6 | (p[1] & 0x3F));
    case 3:
        return static_cast<char32_t>((p[0] & 0x0F) << 12 | (p[1] & 0x3F) << 6 | (p[2] & 0x3F));
    default:
        return 0x10000; // beyond the basic plane, where CP932 has nothing
    }
}

bool IsSurrogate(unsigned int unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

} // namespace

void CEncodingConverter::Start(DocumentEncoding encoding) {
    if (encoding == DocumentEncoding::ShiftJis)
        throw std::logic_error("Shift-JIS documents are read as they are");
    encoding_ = encoding;
    jisMode_ = JisMode::Ascii;
    forms_ = &CCp932Forms::Get();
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

void CEncodingConverter::ConvertUtf8(Run& run) {
    const unsigned char* p = run.in;
    while (p < run.inEnd && HasRoom(run)) {
        int64_t pos = run.inPos + (p - run.in);
        if (*p < 0x80) {
            *run.out++ = *p++;
            *run.map++ = pos;
            continue;
        }
        int length = Utf8SequenceAt(p, run.inEnd);
        if (length == kCutSequence && !run.inputEnds)
            break;
        if (length <= 0) {
            Put(run, kPlaceholderCode, pos);
            ++p;
            continue;
        }
        Put(run, forms_->OfUnicode(DecodeUtf8(p, length)), pos);
        p += length;
    }
    Advance(run, p);
}

void CEncodingConverter::ConvertEucJp(Run& run) {
    const unsigned char* p = run.in;
    while (p < run.inEnd && HasRoom(run)) {
        int64_t pos = run.inPos + (p - run.in);
        int length = EucJpSequenceAt(p, run.inEnd);
        if (length == kCutSequence && !run.inputEnds)
            break;
        unsigned int code = kPlaceholderCode; // broken, or JIS X 0212, which CP932 lacks
        if (length == 1)
            code = *p;
        else if (length == 2)
            code = *p == 0x8E ? p[1] : forms_->OfJis(p[0] - 0xA0, p[1] - 0xA0);
        Put(run, code, pos);
        p += length > 0 ? length : 1;
    }
    Advance(run, p);
}

void CEncodingConverter::ConvertJis(Run& run) {
    const unsigned char* p = run.in;
    while (p < run.inEnd && HasRoom(run)) {
        if (*p == 0x1B) {
            JisEscape escape = JisEscapeAt(p, run.inEnd);
            if (escape.length == kCutSequence && !run.inputEnds)
                break;
            if (escape.length > 0) {
                jisMode_ = escape.mode;
                p += escape.length;
                continue;
            }
        }
        if (!ConvertJisCharacter(run, p))
            break;
    }
    Advance(run, p);
}

bool CEncodingConverter::ConvertJisCharacter(Run& run, const unsigned char*& p) {
    int64_t pos = run.inPos + (p - run.in);
    unsigned char byte = *p;
    bool graphic = byte >= 0x21 && byte <= 0x7E;
    if (!graphic || jisMode_ == JisMode::Ascii) {
        Put(run, byte < 0x80 ? byte : kPlaceholderCode, pos); // controls keep every mode's lines
        ++p;
        return true;
    }
    if (jisMode_ == JisMode::HalfKana) {
        Put(run, byte <= 0x5F ? byte + 0x80u : kPlaceholderCode, pos);
        ++p;
        return true;
    }
    if (p + 1 >= run.inEnd && !run.inputEnds)
        return false;
    bool pair = p + 1 < run.inEnd && p[1] >= 0x21 && p[1] <= 0x7E;
    unsigned int code = kPlaceholderCode; // broken, or JIS X 0212
    if (pair && jisMode_ == JisMode::Jis0208)
        code = forms_->OfJis(byte - 0x20, p[1] - 0x20);
    Put(run, code, pos);
    p += pair ? 2 : 1;
    return true;
}

void CEncodingConverter::ConvertUtf16(Run& run, bool bigEndian) {
    auto unitAt = [bigEndian](const unsigned char* at) {
        return bigEndian ? static_cast<unsigned int>(at[0] << 8 | at[1])
                         : static_cast<unsigned int>(at[1] << 8 | at[0]);
    };
    const unsigned char* p = run.in;
    while (run.inEnd - p >= 2 && HasRoom(run)) {
        int64_t pos = run.inPos + (p - run.in);
        unsigned int unit = unitAt(p);
        if (unit < 0x80) {
            *run.out++ = static_cast<unsigned char>(unit);
            *run.map++ = pos;
            p += 2;
            continue;
        }
        if (!IsSurrogate(unit)) {
            Put(run, forms_->OfUnicode(unit), pos);
            p += 2;
            continue;
        }
        // Beyond the basic plane, where CP932 has nothing: a whole pair is one character.
        if (unit < 0xDC00 && run.inEnd - p < 4 && !run.inputEnds)
            break;
        bool pair = unit < 0xDC00 && run.inEnd - p >= 4 && unitAt(p + 2) >= 0xDC00 &&
                    IsSurrogate(unitAt(p + 2));
        Put(run, kPlaceholderCode, pos);
        p += pair ? 4 : 2;
    }
    if (run.inEnd - p == 1 && run.inputEnds && HasRoom(run)) {
        Put(run, kPlaceholderCode, run.inPos + (p - run.in)); // an odd byte at the end
        ++p;
    }
    Advance(run, p);
}
