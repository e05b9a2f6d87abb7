// The image strip of the result rows: ten pictures on pure blue, and its two variants on the
// window and the selection colour. The strip is also saved, enlarged, for review.
#include "app/RowImages.h"

#include "GuiRun.h"
#include "Screenshot.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

bool IsStripBlue(const wxImage& image, int x, int y) {
    return image.GetRed(x, y) == kStripBlue[0] && image.GetGreen(x, y) == kStripBlue[1] &&
           image.GetBlue(x, y) == kStripBlue[2];
}

// Pixels of square n (from 0) that are not the strip's blue.
int DrawnPixels(const wxImage& strip, int n) {
    // Square n covers the columns from n * kRowImageSide up to, but not including, (n + 1) *
    // kRowImageSide, over the full height.
    int drawn = 0;
    for (int y = 0; y < kRowImageSide; ++y)
        for (int x = n * kRowImageSide; x < (n + 1) * kRowImageSide; ++x)
            drawn += !IsStripBlue(strip, x, y);
    return drawn;
}

} // namespace

TEST(RowImages, TenPicturesOnPureBlueThatTheVariantsReplace) {
    TempDir home;
    // Bitmaps need an initialised wxWidgets, which the running program provides.
    GuiRun run(home);
    wxImage strip = DrawRowImageStrip();
    ASSERT_EQ(strip.GetWidth(), 10 * kRowImageSide);
    ASSERT_EQ(strip.GetHeight(), kRowImageSide);
    std::set<std::vector<unsigned char>> pictures;
    for (int n = 0; n < 10; ++n) {
        // The bottom left pixel of each square has to stay background.
        EXPECT_TRUE(IsStripBlue(strip, n * kRowImageSide, kRowImageSide - 1)) << n;
        EXPECT_GT(DrawnPixels(strip, n), 40) << n;
        wxImage square =
            strip.GetSubImage(wxRect(n * kRowImageSide, 0, kRowImageSide, kRowImageSide));
        // wxImage keeps three bytes a pixel, so this range is the whole square. Equal pictures
        // collapse into one set element, and a size of 10 shows that no two are alike.
        pictures.emplace(square.GetData(), square.GetData() + 3 * kRowImageSide * kRowImageSide);
    }
    EXPECT_EQ(pictures.size(), 10u);

    wxColour window(250, 250, 250), selection(50, 100, 200);
    CRowImages images(window, selection);
    // Images are numbered from 1 but squares of the strip from 0, hence n - 1 below.
    for (int n = 1; n <= 10; ++n)
        for (bool selected : {false, true}) {
            wxImage image = images.Image(n, selected).ConvertToImage();
            const wxColour& background = selected ? selection : window;
            int replaced = 0;
            for (int y = 0; y < kRowImageSide; ++y)
                for (int x = 0; x < kRowImageSide; ++x) {
                    bool wasBlue = IsStripBlue(strip, (n - 1) * kRowImageSide + x, y);
                    wxColour now(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
                    // Counts a pixel only if it was blue in the strip and now has the background
                    // colour.
                    replaced += wasBlue && now == background;
                    EXPECT_FALSE(IsStripBlue(image, x, y)) << n << " at " << x << "," << y;
                }
            // The expected count is the square's area less its drawn pixels, so a single blue
            // pixel turned into another colour fails the test.
            EXPECT_EQ(replaced, kRowImageSide * kRowImageSide - DrawnPixels(strip, n - 1)) << n;
        }

    SaveArtifact(strip.Scale(strip.GetWidth() * 6, strip.GetHeight() * 6), "row-images");
}
