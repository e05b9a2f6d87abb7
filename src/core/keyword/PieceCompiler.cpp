#include "core/keyword/PieceCompiler.h"

#include "core/keyword/KeyPiece.h"
#include "core/text/CharClass.h"
#include "core/text/CharFolds.h"
#include "core/text/CharWidth.h"
#include "core/text/PrivateForms.h"
#include "platform/Cp932.h"

#include <algorithm>
#include <span>
#include <vector>

namespace {

// One character of the piece as the keyword writes it, before it becomes units.
struct WrittenChar {
    unsigned int code = 0; // character code; an escaped byte stays a single byte
    uint16_t mark = markNone;
    int begin = 0; // the bytes of the text it was written with
    int end = 0;
};

bool IsWildcard(const WrittenChar& ch) {
    // A wildcard's mark also carries the byte it was written with, so only the kind bits are
    // compared.
    uint16_t kind = ch.mark & markKindMask;
    return kind == (markAnyChar & markKindMask) || kind == (markAnyString & markKindMask);
}

bool IsDigitOf(unsigned char byte, int radix) {
    if (radix == 16)
        return (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'f') ||
               (byte >= 'A' && byte <= 'F');
    // Radix 8 accepts '0' to '7', radix 10 '0' to '9'.
    return byte >= '0' && byte < '0' + radix;
}

// Expects a byte that IsDigitOf accepted. The tests run from the highest range down, since
// lower-case letters lie above upper-case ones, which lie above the digits: 'c' and 'C' both give
// 12.
int DigitValue(unsigned char byte) {
    if (byte >= 'a')
        return byte - 'a' + 10;
    if (byte >= 'A')
        return byte - 'A' + 10;
    return byte - '0';
}

// Reads the text character by character, escapes and wildcards included unless `literal`.
class CPieceReader {
public:
    // The reader borrows the text and the rules, so the text must not change until ReadAll has
    // returned.
    CPieceReader(const CDString& text, const PieceRules& rules, bool literal)
        : text_(reinterpret_cast<const unsigned char*>(text.c_str())), length_(text.GetLength()),
          rules_(rules), special_(rules.fExpr && !literal) {}

    std::vector<WrittenChar> ReadAll() {
        std::vector<WrittenChar> chars;
        chars.reserve(static_cast<std::size_t>(length_));
        // ReadOne consumes at least one byte each time, which guarantees that the loop ends.
        while (pos_ < length_)
            chars.push_back(ReadOne());
        return chars;
    }

private:
    WrittenChar ReadOne() {
        int begin = pos_;
        WrittenChar ch = special_ ? ReadSpecial() : ReadPlain();
        ch.begin = begin;
        ch.end = pos_;
        return ch;
    }

    WrittenChar ReadPlain() {
        WrittenChar ch;
        unsigned char byte = text_[pos_++];
        ch.code = byte;
        // A lead byte at the end of the text has no partner and stays a single byte.
        if (rules_.fJapanese && IsCp932LeadByte(byte) && pos_ < length_)
            ch.code = byte << 8 | text_[pos_++];
        return ch;
    }

    WrittenChar ReadSpecial() {
        unsigned char byte = text_[pos_];
        // The lead byte is tested first and ReadPlain takes the trail byte with it, so a trail
        // byte equal to the prefix or a wildcard is not mistaken for one.
        if (rules_.fJapanese && IsCp932LeadByte(byte))
            return ReadPlain();
        if (byte == rules_.chAnyChar)
            return Mark(markAnyChar + byte);
        if (byte == rules_.chAnyString)
            return Mark(markAnyString + byte);
        // A prefix at the very end has nothing to escape and stands for itself.
        if (byte == rules_.chPrefix && pos_ + 1 < length_)
            return ReadEscape();
        return ReadPlain();
    }

    WrittenChar Mark(unsigned int mark) {
        WrittenChar ch;
        ch.code = text_[pos_++];
        ch.mark = static_cast<uint16_t>(mark);
        return ch;
    }

    WrittenChar Byte(unsigned int value) {
        WrittenChar ch;
        ch.code = value & 0xFF;
        return ch;
    }

    // pos_ is on the prefix, and a byte follows it.
    WrittenChar ReadEscape() {
        unsigned char next = text_[pos_ + 1];
        if (rules_.fJapanese && IsCp932LeadByte(next)) {
            ++pos_;
            return ReadPlain();
        }
        // The escaped character gets no mark, so trimming and matching treat it as ordinary text.
        if (next == rules_.chPrefix || next == rules_.chAnyChar || next == rules_.chAnyString) {
            pos_ += 2;
            return Byte(next);
        }
        if (next == 't') {
            pos_ += 2;
            return Byte(0x09);
        }
        if (next == 'n') {
            pos_ += 2;
            WrittenChar ch = Byte(0x0A);
            // The mark lets the unit carry both 0x0A and 0x0D as forms later on.
            ch.mark = markNewLine;
            return ch;
        }
        return ReadNumber(next);
    }

    // \x and \o take hexadecimal and octal digits, anything else decimal digits.
    WrittenChar ReadNumber(unsigned char next) {
        // Without a radix letter the digits start right after the prefix. Octal keeps the limit of
        // three digits set here.
        int radix = 10;
        int maxDigits = 3;
        int digitsAt = pos_ + 1;
        if (next == 'x' || next == 'X') {
            radix = 16;
            maxDigits = 2;
            digitsAt = pos_ + 2;
        } else if (next == 'o' || next == 'O') {
            radix = 8;
            digitsAt = pos_ + 2;
        }
        unsigned int value = 0;
        int digits = 0;
        while (digits < maxDigits && digitsAt + digits < length_ &&
               IsDigitOf(text_[digitsAt + digits], radix)) {
            // The value is cut to one byte at each step: \x41 gives 4 * 16 + 1 = 65, and decimal
            // \300 gives 300 - 256 = 44. In \1234 the 4 is over the limit and is read as the next
            // character.
            value = (value * radix + DigitValue(text_[digitsAt + digits])) & 0xFF;
            ++digits;
        }
        if (digits > 0) {
            pos_ = digitsAt + digits;
            return Byte(value); // code page 932's OEM and ANSI tables agree, nothing to convert
        }
        // Not a number after all: the byte where the first digit should have been stands
        // for itself (the x or o itself when the text ends there).
        if (digitsAt >= length_) {
            pos_ = length_;
            return Byte(next);
        }
        // So \q gives q, and \xz gives z without the x.
        pos_ = digitsAt;
        return ReadPlain();
    }

    const unsigned char* text_;
    int length_;
    const PieceRules& rules_;
    bool special_;
    int pos_ = 0;
};

// Leading and trailing wildcards say nothing about where a piece ends, so they are dropped
// from the text, unless nothing else would be left.
void TrimWildcards(CKeyPiece& piece, std::vector<WrittenChar>& chars) {
    std::size_t first = 0;
    std::size_t last = chars.size();
    while (first < last && IsWildcard(chars[first]))
        ++first;
    while (last > first && IsWildcard(chars[last - 1]))
        --last;
    // Nothing is cut when there are no outer wildcards, nor when everything is a wildcard;
    // CompileKeyPiece deals with the latter.
    if (first == last || (first == 0 && last == chars.size()))
        return;
    // The cut uses byte offsets, so escapes survive as written: *\*a* is cut from 1 to 4 and
    // leaves \*a. The records kept still hold offsets into the old text.
    int begin = chars[first].begin;
    int end = chars[last - 1].end;
    piece.strText = CDString(piece.strText.c_str() + begin, end - begin);
    chars.assign(chars.begin() + static_cast<std::ptrdiff_t>(first),
                 chars.begin() + static_cast<std::ptrdiff_t>(last));
}

bool AllWildcards(const std::vector<WrittenChar>& chars) {
    for (const WrittenChar& ch : chars) {
        if (!IsWildcard(ch))
            return false;
    }
    // No characters at all does not count as all wildcards, so an empty piece is not read again.
    return !chars.empty();
}

unsigned int OtherCaseOfByte(unsigned char byte) {
    return IsCp932Upper(byte) ? Cp932ToLower(byte) : Cp932ToUpper(byte);
}

unsigned int OtherCaseOfDoubleByte(unsigned int code) {
    return IsPrivateFormCode(code) ? OtherCaseOfPrivateForm(code) : SwapSjisCase(code);
}

// Writes units and forms one unit per character: a character can be met in full-width or
// half-width form, and a half-width kana with its voicing mark is one character. Rows 0 and
// 1 hold the half-width and full-width forms, rows 2 and 3 the other case; a kana letter
// keeps its hiragana in row 2.
class CCharFormBuilder {
public:
    CCharFormBuilder(CKeyPiece& piece, const PieceRules& rules)
        : piece_(piece), rules_(rules), noCase_(rules.fNoCase) {}

    int Units() const { return units_; }

    void Add(const WrittenChar& ch) {
        if (ch.mark != markNone) {
            AddMark(ch);
            return;
        }
        if (ch.code > 0xFF) {
            AddDoubleByte(ch.code);
            return;
        }
        if ((ch.code == 0xDE || ch.code == 0xDF) && (rules_.fNoWidth || rules_.fKana) &&
            MergeVoicingMark(ch.code))
            return;
        AddSingleByte(ch.code);
    }

private:
    void AddMark(const WrittenChar& ch) {
        int unit = NewUnit();
        // A wildcard's forms stay zero; only its mark describes it.
        piece_.pMarks[unit] = ch.mark;
        if (ch.mark == markNewLine) {
            SetForm(0, unit, 0x0A);
            SetForm(1, unit, 0x0D);
        }
    }

    void AddDoubleByte(unsigned int code) {
        int unit = NewUnit();
        if (IsPrivateFormCode(code)) { // no width, kana or fold forms; its case beside it
            SetForm(0, unit, code);
            if (noCase_)
                SetForm(rules_.fNoWidth ? 2 : 1, unit, OtherCaseOfPrivateForm(code));
            return;
        }
        if (rules_.fKana && (IsHiragana(code) || IsKatakana(code) || code == prolongedMark)) {
            AddKana(unit, HiraganaToKatakana(code));
            return;
        }
        if (!rules_.fNoWidth) {
            SetForm(0, unit, code);
            if (noCase_ && IsSjisAlpha(code))
                SetForm(1, unit, SwapSjisCase(code));
            return;
        }
        unsigned int half = ToHalfWidth(code);
        if (IsKanji(code) || IsHiragana(code) || half == code) {
            SetForm(0, unit, code);
            return;
        }
        SetForm(0, unit, half);
        SetForm(1, unit, code);
        if (noCase_ && IsSjisAlpha(code)) {
            SetForm(2, unit, SwapSjisCase(half));
            SetForm(3, unit, SwapSjisCase(code));
        }
    }

    // A full-width katakana (or the prolonged sound mark) with its half-width form and its
    // hiragana.
    void AddKana(int unit, unsigned int katakana) {
        unsigned int half = ToHalfWidth(katakana);
        if (half != katakana) {
            SetForm(0, unit, half);
            SetForm(1, unit, katakana);
        } else {
            SetForm(0, unit, katakana);
        }
        SetHiragana(unit, katakana);
    }

    void SetHiragana(int unit, unsigned int katakana) {
        unsigned int hiragana = KatakanaToHiragana(katakana);
        if (hiragana != katakana)
            SetForm(2, unit, hiragana);
    }

    void AddSingleByte(unsigned int code) {
        int unit = NewUnit();
        bool kana = rules_.fKana && code >= halfKanaFirst && code <= halfKanaLast;
        if (!rules_.fNoWidth && !kana) {
            SetForm(0, unit, code);
            unsigned int other = noCase_ ? OtherCaseOfByte(static_cast<unsigned char>(code)) : code;
            if (other != code)
                SetForm(1, unit, other);
            return;
        }
        unsigned int full = ToFullWidth(code);
        SetForm(0, unit, code);
        if (full != code)
            SetForm(1, unit, full);
        if (noCase_ && IsSjisAlpha(code)) {
            SetForm(2, unit, SwapSjisCase(code));
            SetForm(3, unit, SwapSjisCase(full));
        }
        if (kana)
            SetHiragana(unit, full);
    }

    // A voicing mark after a kana that has a voiced form joins it: ｶﾞ is ガ.
    bool MergeVoicingMark(unsigned int mark) {
        if (units_ == 0 || piece_.pMarks[units_ - 1] != markNone)
            return false;
        unsigned int letter = piece_.FormRow(0)[units_ - 1];
        if (letter == 0 || letter > 0xFF)
            return false;
        unsigned int pair = letter << 8 | mark;
        unsigned int voiced = ToFullWidth(pair);
        if (voiced == pair)
            return false;
        SetForm(0, units_ - 1, pair);
        SetForm(1, units_ - 1, voiced);
        if (rules_.fKana)
            SetHiragana(units_ - 1, voiced);
        return true;
    }

    int NewUnit() { return units_++; }

    void SetForm(int row, int unit, unsigned int code) {
        piece_.FormRow(row)[unit] = StoredForm(code);
    }

    static constexpr unsigned int prolongedMark = 0x815B; // ー
    static constexpr unsigned int halfKanaFirst = 0xA6; // ｦ; up to ﾟ, the prolonged mark included
    static constexpr unsigned int halfKanaLast = 0xDF;

    CKeyPiece& piece_;
    const PieceRules& rules_;
    bool noCase_;
    int units_ = 0;
};

// Adds the fold forms beyond width and case to units written by CCharFormBuilder: the
// other codes and forms of each unit's characters, and the characters whose compatibility
// form one or more units spell.
class CFoldFormBuilder {
public:
    CFoldFormBuilder(CKeyPiece& piece, const PieceRules& rules)
        : piece_(piece), rules_(rules), forms_(static_cast<std::size_t>(piece.nUnits)) {}

    void Build() {
        for (int unit = 0; unit < piece_.nUnits; ++unit) {
            if (piece_.pMarks[static_cast<std::size_t>(unit)] == markNone)
                AddCodesOfRowForms(unit);
        }
        if (rules_.fCompat) {
            for (const CompatFold& fold : CompatFolds())
                AddSpelledOut(fold);
        }
        Store();
    }

private:
    void AddCodesOfRowForms(int unit) {
        for (int row = 0; row < 4; ++row) {
            unsigned int code = CodeOfForm(piece_.FormRow(row)[unit]);
            if (code <= 0xFF)
                continue;
            if (rules_.fVariants)
                AddAll(unit, VariantCodesOf(code));
            if (rules_.fKanjiForms)
                AddAll(unit, KanjiFormsOf(code));
        }
    }

    void AddAll(int unit, std::span<const uint16_t> codes) {
        for (uint16_t code : codes) {
            if (!Takes(unit, code))
                forms_[static_cast<std::size_t>(unit)].push_back({StoredForm(code), 1});
        }
    }

    // Every place where the units spell the fold's characters takes the folded character.
    void AddSpelledOut(const CompatFold& fold) {
        int length = fold.nChars;
        for (int last = length - 1; last < piece_.nUnits; ++last) {
            bool spelled = true;
            for (int i = 0; i < length && spelled; ++i) {
                int unit = last - length + 1 + i;
                spelled = piece_.pMarks[static_cast<std::size_t>(unit)] == markNone &&
                          Takes(unit, fold.chars[i]);
            }
            if (spelled && !(length == 1 && Takes(last, fold.code)))
                forms_[static_cast<std::size_t>(last)].push_back(
                    {StoredForm(fold.code), static_cast<uint16_t>(length)});
        }
    }

    // Whether the unit alone already takes the character.
    bool Takes(int unit, unsigned int code) const {
        uint16_t stored = StoredForm(code);
        for (int row = 0; row < 4; ++row) {
            if (piece_.FormRow(row)[unit] == stored)
                return true;
        }
        for (const KeyFoldForm& form : forms_[static_cast<std::size_t>(unit)]) {
            if (form.nUnits == 1 && form.form == stored)
                return true;
        }
        return false;
    }

    void Store() {
        piece_.pFoldStart.clear();
        piece_.pFoldForms.clear();
        std::size_t count = 0;
        for (const auto& forms : forms_)
            count += forms.size();
        if (count == 0)
            return;
        piece_.pFoldForms.reserve(count);
        piece_.pFoldStart.push_back(0);
        for (const auto& forms : forms_) {
            piece_.pFoldForms.insert(piece_.pFoldForms.end(), forms.begin(), forms.end());
            piece_.pFoldStart.push_back(static_cast<uint32_t>(piece_.pFoldForms.size()));
        }
    }

    static unsigned int CodeOfForm(uint16_t form) {
        return form > 0xFF ? (form & 0xFFu) << 8 | form >> 8 : form;
    }

    CKeyPiece& piece_;
    const PieceRules& rules_;
    std::vector<std::vector<KeyFoldForm>> forms_; // per unit
};

// A character whose compatibility form is other characters is written as those characters;
// the fold forms then let the units take the character itself as well.
void SpellOutCompatForms(std::vector<WrittenChar>& chars) {
    std::vector<WrittenChar> spelled;
    spelled.reserve(chars.size());
    for (const WrittenChar& ch : chars) {
        const CompatFold* fold = ch.mark == markNone ? FindCompatFold(ch.code) : nullptr;
        if (fold == nullptr) {
            spelled.push_back(ch);
            continue;
        }
        for (int i = 0; i < fold->nChars; ++i) {
            WrittenChar part = ch;
            part.code = fold->chars[i];
            spelled.push_back(part);
        }
    }
    chars.swap(spelled);
}

// Without width folding every byte is a unit; row 1 holds the other case.
int WriteByteUnits(CKeyPiece& piece, const std::vector<WrittenChar>& chars, bool noCase) {
    uint16_t* row0 = piece.FormRow(0);
    uint16_t* row1 = piece.FormRow(1);
    int unit = 0;
    for (const WrittenChar& ch : chars) {
        if (ch.mark != markNone) {
            piece.pMarks[unit] = ch.mark;
            if (ch.mark == markNewLine) {
                row0[unit] = 0x0A;
                row1[unit] = 0x0D;
            }
            ++unit;
        } else if (ch.code > 0xFF) {
            unsigned int swapped = noCase ? OtherCaseOfDoubleByte(ch.code) : 0;
            row0[unit] = static_cast<uint16_t>(ch.code >> 8);
            row1[unit++] = static_cast<uint16_t>(swapped >> 8);
            row0[unit] = static_cast<uint16_t>(ch.code & 0xFF);
            row1[unit++] = static_cast<uint16_t>(swapped & 0xFF);
        } else {
            row0[unit] = static_cast<uint16_t>(ch.code);
            row1[unit++] = static_cast<uint16_t>(
                noCase ? OtherCaseOfByte(static_cast<unsigned char>(ch.code)) : 0);
        }
    }
    return unit;
}

void MeasureTail(CKeyPiece& piece) {
    piece.nLastWild = -1;
    for (int unit = 0; unit < piece.nUnits; ++unit) {
        uint16_t kind = piece.pMarks[unit] & markKindMask;
        if (kind == (markAnyChar & markKindMask) || kind == (markAnyString & markKindMask))
            piece.nLastWild = unit;
    }
    piece.nTailLen = piece.ShortestFrom()[static_cast<std::size_t>(piece.nLastWild + 1)];
}

} // namespace

void CompileKeyPiece(CKeyPiece& piece, const PieceRules& rules) {
    std::vector<WrittenChar> chars = CPieceReader(piece.strText, rules, false).ReadAll();
    if (rules.fExpr)
        TrimWildcards(piece, chars);
    if (AllWildcards(chars))
        chars = CPieceReader(piece.strText, rules, true).ReadAll();

    if (rules.fCompat)
        SpellOutCompatForms(chars);

    piece.nTextLen = std::max(piece.strText.GetLength(), static_cast<int>(chars.size()));
    piece.pMarks.assign(static_cast<std::size_t>(piece.nTextLen) + 1, markNone);
    piece.pForms.assign(static_cast<std::size_t>(piece.nTextLen) * (rules.CharUnits() ? 4 : 2), 0);
    piece.pFoldStart.clear();
    piece.pFoldForms.clear();

    if (rules.CharUnits()) {
        CCharFormBuilder builder(piece, rules);
        for (const WrittenChar& ch : chars)
            builder.Add(ch);
        piece.nUnits = builder.Units();
        CFoldFormBuilder(piece, rules).Build();
    } else {
        piece.nUnits = WriteByteUnits(piece, chars, rules.fNoCase);
    }
    MeasureTail(piece);
}
