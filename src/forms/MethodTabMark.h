// The mark in front of each caption of the search method dialog's tabs: a circle outline,
// filled with a dot on the active tab.
#pragma once

#include "forms/TabGeometry.h"

struct MethodTabMark {
    TabRect circle; // the circle's bounding square
    TabRect dot;    // the dot's bounding square; empty on an inactive tab
};

// `captionLeft` and `captionTop` where the caption is drawn, `tabHeight` the tabs' height.
MethodTabMark MethodTabMarkFor(int captionLeft, int captionTop, int tabHeight, bool active);
