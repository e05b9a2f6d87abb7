// The text of a single-line field with its selection, as the keyword pages edit it. Positions
// are character indexes (a double-byte character counts as one), as a text control counts
// them; from == to is a caret with nothing selected.
#pragma once

#include "core/text/CDString.h"

struct FieldText {
    CDString text;
    int from = 0;
    int to = 0;

    int Length() const { return CDString::CharCount(text); }
    void SelectAll();
    bool AllSelected() const;
    // `insert` replaces the selection (or goes in at the caret); the caret ends after it.
    void ReplaceSelection(const CDString& insert);
};
