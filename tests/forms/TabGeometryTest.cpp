/*
 * Checks the pixel arithmetic for a row of tabs standing on a page frame, and for the round mark
 * that method tabs carry. The placeholder, font height and tab count fix the frame and the tab
 * size; outlines, hit tests, strokes and caption places follow from these. Rectangles are given as
 * left, top, right and bottom, with the right and bottom edges not included. Strokes are compared
 * as ordered lists, so their order matters as well.
 */
#include "forms/TabGeometry.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A placeholder whose frame starts at (10, 40) and is `width` pixels wide and 200 high.
TabGeometry Tabs(int width, int tabCount, int fontHeight = 12) {
    // The constructor takes the inner area, 2 pixels inside the frame on each side: for width 400,
    // 12 to 408 stands for the frame 10 to 410.
    return TabGeometry({12, 42, 12 + width - 4, 238}, fontHeight, tabCount);
}

TEST(TabGeometryTest, FrameAndTabSizes) {
    // Up to three tabs get width / (tabs + 1); four and five get 2 * width / (2 * tabs + 1), which
    // leaves about half a tab free. The height is font height * 5 / 3, cut down: 16 gives 80 / 3 =
    // 26.
    struct Case {
        int width, tabs, fontHeight, tabWidth, tabHeight;
    } cases[] = {
        {400, 5, 12, 72, 20},  // 2 * 400 / 11
        {300, 2, 12, 100, 20}, // 300 / 3
        {400, 3, 13, 100, 21}, // 400 / 4; 13 * 5 / 3
        {400, 4, 16, 88, 26},  // 2 * 400 / 9
        {400, 1, 12, 200, 20},
    };
    for (const Case& c : cases) {
        TabGeometry tabs = Tabs(c.width, c.tabs, c.fontHeight);
        EXPECT_EQ(tabs.TabWidth(), c.tabWidth) << c.width << " / " << c.tabs;
        EXPECT_EQ(tabs.TabHeight(), c.tabHeight) << c.fontHeight;
    }
    TabGeometry tabs = Tabs(400, 5);
    EXPECT_EQ(tabs.Frame(), (TabRect{10, 40, 410, 240}));
    // One pixel more than the frame on the right and at the bottom, to take in the frame strokes,
    // which end there.
    EXPECT_EQ(tabs.PageRect(), (TabRect{10, 40, 411, 241}));
    EXPECT_EQ(tabs.Strip(), (TabRect{10, 20, 410, 40}));
}

TEST(TabGeometryTest, HitTest) {
    // The tabs end at 10 + 5 * 72 = 370, short of the strip's end at 410. A tab owns its left edge
    // but not its right one, so 81 is tab 0 and 82 is tab 1.
    TabGeometry tabs = Tabs(400, 5); // tabs 72 wide from x 10, strip rows 20 to 39
    struct Case {
        int x, y, tab;
    } cases[] = {
        {10, 20, 0},   {81, 39, 0}, {82, 30, 1},  {369, 30, 4},
        {370, 30, -1},                                          // right of the last tab
        {409, 30, -1}, {9, 30, -1}, {10, 19, -1}, {50, 40, -1}, // the frame's top line
        {50, 100, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tabs.HitTest(c.x, c.y), c.tab) << c.x << "," << c.y;
}

TEST(TabGeometryTest, OutlinesStandOnTheFrame) {
    TabGeometry tabs = Tabs(300, 2);
    EXPECT_EQ(tabs.Outline(0, false), (TabRect{10, 20, 110, 40}));
    // Passing true raises the top by one pixel, to 19, while the bottom stays on the frame line.
    EXPECT_EQ(tabs.Outline(1, true), (TabRect{110, 19, 210, 40}));
}

TEST(TabGeometryTest, TabEdges) {
    TabRect o{10, 20, 110, 40};
    // The top starts two pixels in, and a single pixel joins it to the left side. The sides end at
    // 41, one past the outline, so they cover the frame's top line in row 40.
    std::vector<TabStroke> expected = {
        {{12, 20, 109, 21}, TabPen::Highlight}, // top
        {{11, 21, 12, 22}, TabPen::Highlight},  // the rounded corner
        {{10, 22, 11, 41}, TabPen::Highlight},  // left
        {{109, 20, 110, 41}, TabPen::Shadow},   // right, two columns
        {{110, 21, 111, 41}, TabPen::Shadow},
    };
    EXPECT_EQ(TabGeometry::TabStrokes(o, false, true), expected);
    EXPECT_EQ(TabGeometry::TabStrokes(o, true, false), expected);
    expected[2].pen = TabPen::Shadow; // neither selected nor the first
    EXPECT_EQ(TabGeometry::TabStrokes(o, false, false), expected);
}

TEST(TabGeometryTest, FrameTopLineIsOpenUnderTheSelectedTab) {
    TabGeometry tabs = Tabs(300, 2);
    std::vector<TabStroke> frame = tabs.FrameStrokes(1); // tab 1 spans 110 to 210
    // The top line stops at 111 and resumes at 210, leaving columns 111 to 209 open. The shadow at
    // the bottom and on the right is two pixels thick.
    std::vector<TabStroke> expected = {
        {{10, 40, 111, 41}, TabPen::Highlight}, {{210, 40, 311, 41}, TabPen::Highlight},
        {{10, 40, 11, 241}, TabPen::Highlight}, {{10, 239, 311, 241}, TabPen::Shadow},
        {{309, 40, 311, 241}, TabPen::Shadow},
    };
    EXPECT_EQ(frame, expected);
}

TEST(TabGeometryTest, CaptionPlaceAndFocusFrame) {
    TabGeometry tabs = Tabs(300, 2); // tab height 20
    TabRect o = tabs.Outline(0, true);
    EXPECT_TRUE(tabs.CaptionFits(100));
    EXPECT_FALSE(tabs.CaptionFits(101));
    // Centred in the tab: 10 + (100 - 40) / 2 = 40. The focus frame leaves 2 pixels on either side
    // of its caption: 40 - 2 = 38 and 40 + 30 + 2 = 72.
    EXPECT_EQ(tabs.CaptionLeft(o, 40), 40);
    EXPECT_EQ(tabs.CaptionTop(o), 24);
    EXPECT_EQ(tabs.FocusFrame(o, 40, 30), (TabRect{38, 22, 72, 36}));
}

TEST(TabGeometryTest, FocusDotsOnEverySecondPixelOfTheBorder) {
    // A border pixel gets a dot when its x and y offsets from the corner add up to an even number,
    // so the last row, at offset 3, starts at 1 and not at 0.
    std::vector<TabPoint> dots = TabGeometry::FocusDots({0, 0, 5, 4});
    std::vector<TabPoint> expected = {{0, 0}, {2, 0}, {4, 0}, {0, 2}, {4, 2}, {1, 3}, {3, 3}};
    EXPECT_EQ(dots, expected);
    for (const TabPoint& dot : TabGeometry::FocusDots({3, 7, 40, 20}))
        EXPECT_EQ((dot.x - 3 + dot.y - 7) % 2, 0);
}

TEST(TabGeometryTest, StyleSwapsTheBrushes) {
    // Strokes name a pen and no colour; the style decides which of the two pens is white.
    EXPECT_TRUE(TabGeometry::IsWhite(TabPen::Highlight, 0));
    EXPECT_FALSE(TabGeometry::IsWhite(TabPen::Shadow, 0));
    EXPECT_FALSE(TabGeometry::IsWhite(TabPen::Highlight, 1));
    EXPECT_TRUE(TabGeometry::IsWhite(TabPen::Shadow, 1));
}

} // namespace

#include "forms/MethodTabMark.h"

namespace {

TEST(MethodTabMarkTest, CircleBeforeTheCaptionDotOnTheActiveTab) {
    struct Case {
        int tabHeight;
        bool active;
        MethodTabMark mark;
    } cases[] = {
        {20, false, {{85, 24, 97, 36}, {}}},              // side 12, 15 left of the caption
        {20, true, {{85, 24, 97, 36}, {88, 27, 94, 33}}}, // inset 3
        {5, true, {{97, 24, 100, 27}, {98, 25, 99, 26}}}, // side 3, inset at least 1
    };
    for (const Case& c : cases) {
        // The circle's side is 3 / 5 of the tab height: 20 gives 12, 5 gives 3. The dot lies
        // inside by the inset, 85 + 3 = 88 to 97 - 3 = 94. In the smallest tab the minimum inset
        // of 1 leaves a one-pixel dot that does not fill the circle.
        MethodTabMark mark = MethodTabMarkFor(100, 24, c.tabHeight, c.active);
        EXPECT_EQ(mark.circle, c.mark.circle) << c.tabHeight;
        EXPECT_EQ(mark.dot, c.mark.dot) << c.tabHeight << c.active;
    }
}

} // namespace
