#include "forms/MethodTabMark.h"

#include <algorithm>

// The square's side is three fifths of the tab height; it stands a quarter of a side more
// than a side left of the caption, and the dot is inset by a quarter side, at least a pixel.
MethodTabMark MethodTabMarkFor(int captionLeft, int captionTop, int tabHeight, bool active) {
    int side = tabHeight * 3 / 5;
    int left = captionLeft - side * 5 / 4;
    MethodTabMark mark{{left, captionTop, left + side, captionTop + side}, {}};
    if (active) {
        int inset = std::max(1, side / 4);
        mark.dot = {left + inset, captionTop + inset, left + side - inset,
                    captionTop + side - inset};
    }
    return mark;
}
