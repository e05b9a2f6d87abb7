#include "forms/TabGeometry.h"

namespace {

// Three tabs or fewer leave one tab width free at the right, more tabs half of one.
int TabWidthFor(int frameWidth, int tabCount) {
    if (tabCount <= 0)
        return 0;
    if (tabCount <= 3)
        return frameWidth / (tabCount + 1);
    return 2 * frameWidth / (2 * tabCount + 1);
}

} // namespace

TabGeometry::TabGeometry(const TabRect& placeholder, int fontHeight, int tabCount)
    : frame_{placeholder.left - 2, placeholder.top - 2, placeholder.right + 2,
             placeholder.bottom + 2},
      tabCount_(tabCount), tabHeight_(fontHeight * 5 / 3),
      tabWidth_(TabWidthFor(frame_.right - frame_.left, tabCount)) {}

int TabGeometry::HitTest(int x, int y) const {
    if (!Strip().Contains(x, y) || tabWidth_ <= 0)
        return -1;
    int index = (x - frame_.left) / tabWidth_;
    return index < tabCount_ ? index : -1;
}

TabRect TabGeometry::Outline(int index, bool selected) const {
    int left = frame_.left + index * tabWidth_;
    int top = frame_.top - tabHeight_ - (selected ? 1 : 0);
    return {left, top, left + tabWidth_, frame_.top};
}

// The side edges run down to the outline's bottom row, the frame's top line, so that the
// selected tab's edges meet the frame where its top line is open.
std::vector<TabStroke> TabGeometry::TabStrokes(const TabRect& o, bool selected, bool first) {
    TabPen leftPen = selected || first ? TabPen::Highlight : TabPen::Shadow;
    return {
        {{o.left + 2, o.top, o.right - 1, o.top + 1}, TabPen::Highlight},
        {{o.left + 1, o.top + 1, o.left + 2, o.top + 2}, TabPen::Highlight},
        {{o.left, o.top + 2, o.left + 1, o.bottom + 1}, leftPen},
        {{o.right - 1, o.top, o.right, o.bottom + 1}, TabPen::Shadow},
        {{o.right, o.top + 1, o.right + 1, o.bottom + 1}, TabPen::Shadow},
    };
}

std::vector<TabStroke> TabGeometry::FrameStrokes(int selectedTab) const {
    const TabRect& f = frame_;
    TabRect gap = Outline(selectedTab, true);
    return {
        {{f.left, f.top, gap.left + 1, f.top + 1}, TabPen::Highlight},
        {{gap.right, f.top, f.right + 1, f.top + 1}, TabPen::Highlight},
        {{f.left, f.top, f.left + 1, f.bottom + 1}, TabPen::Highlight},
        {{f.left, f.bottom - 1, f.right + 1, f.bottom + 1}, TabPen::Shadow},
        {{f.right - 1, f.top, f.right + 1, f.bottom + 1}, TabPen::Shadow},
    };
}

int TabGeometry::CaptionLeft(const TabRect& outline, int captionWidth) const {
    return outline.left + (outline.right - outline.left - captionWidth) / 2;
}

TabRect TabGeometry::FocusFrame(const TabRect& outline, int captionLeft, int captionWidth) const {
    return {captionLeft - 2, outline.top + tabHeight_ / 4 - 2, captionLeft + captionWidth + 2,
            outline.top + 3 * tabHeight_ / 4 + 2};
}

// A checkerboard over the border: every second pixel along each edge, the corners included.
std::vector<TabPoint> TabGeometry::FocusDots(const TabRect& r) {
    std::vector<TabPoint> dots;
    for (int y = r.top; y < r.bottom; ++y) {
        bool edgeRow = y == r.top || y == r.bottom - 1;
        for (int x = r.left; x < r.right; x += edgeRow ? 1 : r.right - 1 - r.left) {
            if ((x - r.left + y - r.top) % 2 == 0)
                dots.push_back({x, y});
            if (r.right - 1 == r.left)
                break;
        }
    }
    return dots;
}
