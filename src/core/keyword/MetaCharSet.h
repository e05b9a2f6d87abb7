// The metacharacters of keyword expressions: one text per role, chosen by the user, and a
// kind per role telling the keyword compiler at which level the text is recognized. Each
// role also has a fixed canonical character, into which the compiler translates the user's
// text. Stored in section FindOption of the settings file as MetaChar0 .. MetaChar12.
#pragma once

#include "core/text/CDString.h"

class CProfileFile;

class CMetaCharSet {
public:
    enum { nMetaChars = 13 };

    // Roles, by index.
    enum Role : int {
        mcAnyChar = 0,   // any one character (within a keyword)
        mcAnyString = 1, // any string of zero or more characters (within a keyword)
        mcAnd = 2,       // between keywords
        mcOr = 3,
        mcXor = 4,  // one of the two only
        mcNot = 5,  // the document must not contain
        mcOpen = 6, // parentheses between keywords
        mcClose = 7,
        mcPrefix = 8,    // escape character
        mcBlockOpen = 9, // optional block within a keyword
        mcBlockClose = 10,
        mcAlternative = 11, // within a block
        mcExclusion = 12,   // within a block: anything but
    };

    // Kinds.
    enum Kind : int {
        mkPlain = 0, // no operator of the expression
        mkOuter = 1, // operator between keywords
        mkInner = 2, // operator within a keyword
    };

    // The standard set. Reads nothing; the live set is loaded by its owner.
    CMetaCharSet();
    // Thirteen empty texts, then LoadMetaChars.
    explicit CMetaCharSet(CProfileFile& profile);

    // Reads the thirteen keys; a set that fails Validate is replaced by the standard set.
    void LoadMetaChars(CProfileFile& profile);
    // Writes the thirteen keys; answers whether they reached the file.
    bool SaveMetaChars(CProfileFile& profile) const;

    // 0 when every text is acceptable, else the index + 1 of the first one that is not.
    // Recomputes the kinds up to that role.
    int Validate();
    void SetStandard();
    void SetBasicLike(); // AND, OR, XOR and NOT as words

    const CDString& GetText(int index) const { return texts[index]; }
    void SetText(int index, const char* text) { texts[index] = text; }
    int GetKind(int index) const { return kinds[index]; }

    static char GetCanonical(int index);
    // Longest acceptable text of a role, in characters.
    static int GetMaxLength(int index);

private:
    void SetCanonical();

    CDString texts[nMetaChars];
    int kinds[nMetaChars] = {};
};
