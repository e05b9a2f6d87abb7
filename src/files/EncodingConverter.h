// Turns the bytes of a document in UTF-8, EUC-JP, ISO-2022-JP or UTF-16 into CP932 text,
// piece by piece as the document is read, and notes for each byte it writes the document
// offset of the character the byte comes from. A line feed stays one line feed, so the
// converted text has the document's own lines. Broken bytes and characters without a CP932
// form become the placeholder of Cp932Forms.h.
#pragma once

#include "files/DocumentEncoding.h"
#include "files/EncodedSequences.h"

#include <cstdint>

class CCp932Forms;

class CEncodingConverter {
public:
    struct Run {
        const unsigned char* in; // the next byte to convert
        const unsigned char* inEnd;
        int64_t inPos;      // document offset of *in
        bool inputEnds;     // nothing follows inEnd: a character cut off there is broken
        unsigned char* out; // where the next converted byte goes
        unsigned char* outEnd;
        uint32_t* map; // the document offset of each byte written, its low 32 bits
    };

    // A new document: ISO-2022-JP begins in ASCII.
    void Start(DocumentEncoding encoding);

    // Converts whole characters while the input holds them and their forms fit before
    // outEnd (a form takes at most two bytes); moves in, inPos, out and map on.
    void Convert(Run& run);

private:
    struct Output;

    void ConvertUtf8(Run& run);
    void ConvertEucJp(Run& run);
    void ConvertJis(Run& run);
    void ConvertUtf16(Run& run, bool bigEndian);
    // One character of ISO-2022-JP that is no escape sequence; false when it is cut off.
    bool ConvertJisCharacter(const Run& run, Output& o, const unsigned char*& p);

    DocumentEncoding encoding_ = DocumentEncoding::ShiftJis;
    JisMode jisMode_ = JisMode::Ascii;
    const CCp932Forms* forms_ = nullptr;
};
