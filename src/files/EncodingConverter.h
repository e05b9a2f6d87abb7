// Turns the bytes of a document in UTF-8, EUC-JP, ISO-2022-JP or UTF-16 into CP932 text,
// piece by piece as the document is read, and notes the document offsets of the characters
// it writes as offset marks (OffsetMarks.h): one where each piece begins and one wherever
// a character's length differs from the usual one of its form. A line feed stays one line
// feed, so the converted text has the document's own lines. Characters without a CP932 form
// take their private form of the keyword (PrivateForms.h) when it has one; they and broken
// bytes otherwise become the placeholder of Cp932Forms.h.
#pragma once

#include "files/DocumentEncoding.h"
#include "files/EncodedSequences.h"
#include "files/OffsetMarks.h"

#include <cstdint>

class CCp932Forms;
class CPrivateForms;

class CEncodingConverter {
public:
    struct Run {
        const unsigned char* in; // the next byte to convert
        const unsigned char* inEnd;
        int64_t inPos;      // document offset of *in
        bool inputEnds;     // nothing follows inEnd: a character cut off there is broken
        unsigned char* out; // where the next converted byte goes
        unsigned char* outEnd;
        const unsigned char* outOrigin; // converted offset 0, where the marks count from
        COffsetMarks* marks;            // started with the usual lengths of Start's encoding
    };

    // A new document: ISO-2022-JP begins in ASCII.
    void Start(DocumentEncoding encoding);
    // The private forms of the keyword's characters that CP932 lacks; null for none.
    void SetPrivateForms(const CPrivateForms* forms) { private_ = forms; }

    // Converts whole characters while the input holds them and their forms fit before
    // outEnd (a form takes at most two bytes); moves in, inPos and out on.
    void Convert(Run& run);

private:
    struct Output;

    void ConvertUtf8(Run& run);
    void ConvertEucJp(Run& run);
    void ConvertJis(Run& run);
    void ConvertUtf16(Run& run, bool bigEndian);
    // One character of ISO-2022-JP that is no escape sequence; false when it is cut off.
    bool ConvertJisCharacter(const Run& run, Output& o, const unsigned char*& p);
    // The form of Unicode character c; of a JIS X 0212 character.
    unsigned int FormOf(char32_t c) const;
    unsigned int FormOfJis0212(int row, int cell) const;

    DocumentEncoding encoding_ = DocumentEncoding::ShiftJis;
    JisMode jisMode_ = JisMode::Ascii;
    const CCp932Forms* forms_ = nullptr;
    const CPrivateForms* private_ = nullptr;
};
