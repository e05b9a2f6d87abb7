// Where the self-drawn tabs of a tab dialog lie: a row of tabs above a framed page area.
// The frame is the placeholder control's rectangle grown by two pixels on every side; the
// tabs stand on the frame's top line, as high as the dialog font's text height x 5 / 3.
// Rectangles are in the dialog's client pixels, right and bottom exclusive.
#pragma once

#include <vector>

struct TabRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool operator==(const TabRect&) const = default;
};

// The two brushes of the outlines: light edges and dark edges.
enum class TabPen { Highlight, Shadow };

// One filled rectangle of an outline.
struct TabStroke {
    TabRect area;
    TabPen pen;
    bool operator==(const TabStroke&) const = default;
};

struct TabPoint {
    int x;
    int y;
    bool operator==(const TabPoint&) const = default;
};

class TabGeometry {
public:
    TabGeometry() = default;
    TabGeometry(const TabRect& placeholder, int fontHeight, int tabCount);

    int TabCount() const { return tabCount_; }
    int TabHeight() const { return tabHeight_; }
    int TabWidth() const { return tabWidth_; }
    const TabRect& Frame() const { return frame_; }
    // The frame with its last column and row: what a switch repaints with the strip.
    TabRect PageRect() const {
        return {frame_.left, frame_.top, frame_.right + 1, frame_.bottom + 1};
    }
    // Where clicks select tabs: the row of tabs, without the frame's top line.
    TabRect Strip() const {
        return {frame_.left, frame_.top - tabHeight_, frame_.right, frame_.top};
    }

    // The tab under a point, or -1 (outside the strip, or right of the last tab).
    int HitTest(int x, int y) const;
    // A tab's outline; the selected tab stands one pixel higher.
    TabRect Outline(int index, bool selected) const;
    // The light and dark edges of a tab. The left edge of a tab that is neither selected
    // nor the first is dark, so it reads as the shadow of the tab before it.
    static std::vector<TabStroke> TabStrokes(const TabRect& outline, bool selected, bool first);
    // The frame, its top line open under the selected tab; light top and left, dark bottom
    // and right, two pixels thick.
    std::vector<TabStroke> FrameStrokes(int selectedTab) const;

    // The caption's row inside a tab outline.
    int CaptionTop(const TabRect& outline) const { return outline.top + tabHeight_ / 4; }
    // True when a caption of this width fits its tab; its left edge centres it.
    bool CaptionFits(int captionWidth) const { return captionWidth <= tabWidth_; }
    int CaptionLeft(const TabRect& outline, int captionWidth) const;
    // The dotted frame around the selected tab's caption, and its dots.
    TabRect FocusFrame(const TabRect& outline, int captionLeft, int captionWidth) const;
    static std::vector<TabPoint> FocusDots(const TabRect& focusFrame);

    // Style 0 draws highlights white and shadows black; any other style swaps them.
    static bool IsWhite(TabPen pen, int style) {
        return (pen == TabPen::Highlight) == (style == 0);
    }

private:
    TabRect frame_;
    int tabCount_ = 0;
    int tabHeight_ = 0;
    int tabWidth_ = 0;
};
