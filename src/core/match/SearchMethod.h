// Named search methods: each bundles the matching options (Japanese or English text, case
// and width folding, whole words, characters skipped while comparing) under a name. The
// list is stored in section StrSpec of the settings file: FindStrSel, the current index;
// FindStrEnt<i>, the names; FindStrAttr<i>, the attribute texts.
//
// Attribute text: position 0 the kind ('1' Japanese, '0' English), positions 1 to 8 the
// flags in the order of SearchMethod ('1' on, anything else off), then the other characters.
//
// The folds beyond width and case (kana, compatibility forms, variants, kanji forms) are
// stored apart, under FindStrFold<i> as four flags, and only for a method that has one of
// them on, so that settings without them keep their bytes. In memory the attribute text
// carries them after its ninth character: the mark 0x01 and the four flags, then the other
// characters.
#pragma once

#include "core/text/CDString.h"

#include <vector>

class CProfileFile;

struct SearchMethod {
    char chKind = '1';    // '1' Japanese text (Shift-JIS mode), '0' English text
    int fNoCase = 0;      // ignore upper and lower case
    int fNoWidth = 0;     // ignore full-width and half-width forms
    int fKanaFuzzy = 0;   // katakana variants (kept, not used by the matcher)
    int fWord = 0;        // whole words only
    int fNoSpace = 0;     // skip spaces, tabs and ideographic spaces
    int fTab = 0;         // kept, not used by the matcher
    int fNoLineBreak = 0; // skip carriage returns and line feeds
    int fNonBreaking = 0; // kept, not used by the matcher
    CDString strOthers;   // further characters to skip
    int fKana = 0;        // hiragana, katakana and half-width katakana are one
    int fCompat = 0;      // compatibility forms are one with what they stand for (① and 1)
    int fVariants = 0;    // the codes of one character are one (NEC and IBM rows of CP932)
    int fKanjiForms = 0;  // old and new forms of a kanji are one (國 and 国)

    bool operator==(const SearchMethod& other) const;
};

class CSearchMethodList {
public:
    enum { nAttrFixed = 9 }; // kind and flags before the other characters
    enum { nFoldFlags = 4 }; // flags after the fold mark
    static constexpr char chFoldMark = '\x01';

    // Empty lists and no current method. Reads nothing.
    CSearchMethodList();
    // Empty lists, then LoadMethods.
    explicit CSearchMethodList(CProfileFile& profile);

    // Replaces the lists by section StrSpec; without a stored selection, by the default
    // methods (デフォルト, ファジー, ゆるやか) with the first one current.
    void LoadMethods(CProfileFile& profile);
    // Writes the selection and every entry, then an empty name and attribute text as the
    // end mark; answers whether everything reached the file.
    bool SaveMethods(CProfileFile& profile) const;

    // Decodes the method at nCurSel into `current`. When nCurSel designates no entry the
    // built-in default method (Japanese text, ignore case) is answered.
    const SearchMethod& GetCurrent();

    // A text shorter than nine characters leaves the record as it was.
    static void Decode(const char* attr, SearchMethod& method);
    static CDString Encode(const SearchMethod& method);

    int nCurSel = -1;
    std::vector<CDString> names;
    std::vector<CDString> attrs; // parallel to names
    SearchMethod current;
};
