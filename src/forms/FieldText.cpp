/*
 * Edits a text through a selection whose two ends may come in either order.
 */
#include "forms/FieldText.h"

#include <algorithm>

void FieldText::SelectAll() {
    from = 0;
    to = Length();
}

bool FieldText::AllSelected() const {
    return from == 0 && to == Length();
}

void FieldText::ReplaceSelection(const CDString& insert) {
    int length = Length();
    int first = std::clamp(std::min(from, to), 0, length);
    int last = std::clamp(std::max(from, to), 0, length);
    CDString replaced = text.Left(first);
    replaced += insert;
    replaced += text.Mid(last);
    text = replaced;
    // Positions count characters, not bytes: "xy" over 1 to 3 of "abcd" gives "axyd" with the
    // caret at 3.
    from = to = first + CDString::CharCount(insert);
}
