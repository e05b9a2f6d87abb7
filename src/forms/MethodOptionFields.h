// The option pages of the search method dialog: page 215 edits a Japanese-text method,
// page 216 an English-text one. Both hold every control; each hides (and disables) those
// that do not apply to its kind of text, but hidden controls still exchange their values,
// so a flag a page hides keeps its value.
#pragma once

#include "core/match/SearchMethod.h"
#include "core/text/CDString.h"

#include <span>

enum MethodPageId : int { idJapanesePage = 215, idEnglishPage = 216 };

struct MethodFlagField {
    int controlId;
    int SearchMethod::*flag;
    bool onJapanese; // shown on page 215
    bool onEnglish;  // shown on page 216

    bool ShownOn(int pageId) const { return pageId == idJapanesePage ? onJapanese : onEnglish; }
};

// The check boxes of both pages, in tab order.
std::span<const MethodFlagField> MethodFlagFields();

enum : int {
    idOthersField = 366,   // the other characters to skip, on both pages
    kOthersMaxBytes = 200, // CP932 bytes
};

// The page that shows a method: English text for an attribute text that does not begin
// with "1" (an empty text counts as Japanese, the kind of a fresh method).
int MethodPageFor(const CDString& attr);
// The kind of text a page stores: '1' Japanese, '0' English.
char MethodKindOf(int pageId);
