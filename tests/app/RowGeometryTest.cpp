// Where a painted row puts its image and its text, in pixels, for two row heights; the
// selection colours; the size column of file rows at its tab stop.
#include "RowsFixture.h"
#include "app/CommandIds.h"
#include "app/RowImages.h"
#include "dialogs/WxText.h"
#include "platform/Ports.h"

#include <wx/settings.h>

namespace {

wxColour PixelAt(const wxImage& image, int x, int y) {
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// Whether any pixel of the columns [from, to) differs from the background.
bool InkIn(const wxImage& image, int from, int to, const wxColour& background) {
    for (int x = from; x < to; ++x)
        for (int y = 0; y < image.GetHeight(); ++y)
            if (PixelAt(image, x, y) != background)
                return true;
    return false;
}

// Text drawn from column x on leaves [from, x) empty and inks its first glyph within the
// glyph's side bearing.
void ExpectTextFrom(const wxImage& image, int from, int x, const wxColour& background) {
    EXPECT_FALSE(InkIn(image, from, x, background)) << "ink before " << x;
    EXPECT_TRUE(InkIn(image, x, x + 3, background)) << "no ink at " << x;
}

// The image at (x, y), leaving out `margin` pixel rows at its top and bottom.
bool SameSquare(const wxImage& painted, int x, int y, const wxImage& expected, int margin = 0) {
    for (int dy = margin; dy < kRowImageSide - margin; ++dy)
        for (int dx = 0; dx < kRowImageSide; ++dx)
            if (PixelAt(painted, x + dx, y + dy) != PixelAt(expected, dx, dy))
                return false;
    return true;
}

wxColour WindowColour() {
    return wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
}
wxColour SelectionColour() {
    return wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
}

// The open folder of the strip on a background colour, as a row shows it.
wxImage OpenFolderOn(const wxColour& background) {
    wxImage square =
        DrawRowImageStrip().GetSubImage(wxRect(9 * kRowImageSide, 0, kRowImageSide, kRowImageSide));
    square.Replace(kStripBlue[0], kStripBlue[1], kStripBlue[2], background.Red(),
                   background.Green(), background.Blue());
    return square;
}

struct Geometry {
    int fontPixels;
    int rowHeight;
    int step;   // one indentation level
    int imageY; // the image's distance from the row's top
};

class RowGeometry : public RowsTest, public testing::WithParamInterface<Geometry> {
protected:
    void SetUp() override {
        Start("検索");
        Rows().UseFont(wxFont(wxSize(0, GetParam().fontPixels), wxFONTFAMILY_DEFAULT,
                              wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Noto Sans CJK JP"));
    }
};

} // namespace

// In tree view: row 0 is the open folder docs, row 2 a line of its file a.txt (level 2).
TEST_P(RowGeometry, ImageAndTextStandWhereTheRowHeightPutsThem) {
    const Geometry& geometry = GetParam();
    ASSERT_EQ(Rows().RowHeight(), geometry.rowHeight);
    wxImage folder = PaintRow(RowWith("tree/docs"));
    ASSERT_EQ(folder.GetHeight(), geometry.rowHeight);
    EXPECT_TRUE(SameSquare(folder, 5, geometry.imageY, OpenFolderOn(WindowColour())));
    EXPECT_FALSE(InkIn(folder, 0, 5, WindowColour()));
    ExpectTextFrom(folder, 5 + kRowImageSide, 5 + geometry.step, WindowColour());

    wxImage line = PaintRow(RowWith("[2]"));
    ExpectTextFrom(line, 0, 5 + 2 * geometry.step, WindowColour());
}

// The focused row gets a dotted rectangle along its edges, over a 16-pixel image's first and
// last pixel rows.
TEST_P(RowGeometry, ASelectedRowShowsItsImageOnTheSelectionColourInsideTheFocusRectangle) {
    int row = RowWith("tree/docs");
    Rows().SetFocus();
    Rows().SetCurSel(row);
    ASSERT_TRUE(Rows().HasFocus());
    wxImage folder = PaintRow(row);
    EXPECT_EQ(PixelAt(folder, 2, GetParam().imageY + 3), SelectionColour());
    EXPECT_TRUE(SameSquare(folder, 5, GetParam().imageY, OpenFolderOn(SelectionColour()), 1));
    int lastRow = GetParam().rowHeight - 1;
    for (int y : {0, lastRow}) {
        int inked = 0;
        for (int x = 300; x < 340; ++x)
            inked += PixelAt(folder, x, y) != SelectionColour();
        EXPECT_GT(inked, 0) << "edge " << y;
        EXPECT_LT(inked, 40) << "edge " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(FontSizes, RowGeometry,
                         testing::Values(Geometry{14, 16, 20, 0}, Geometry{20, 20, 25, 2}),
                         [](const testing::TestParamInfo<Geometry>& info) {
                             return "Rows" + std::to_string(info.param.rowHeight);
                         });

// The size of a file stands in a column that ends 26 digit widths after the start of the
// file name: in tree view the name follows the image at level 1, in list view (a dive
// without keyword shows its files there) it follows the folder, at level 0.
struct SizeColumnCase {
    const char* name;
    const char* keyword;
    int view;
    int textX;        // at the default row height of 20
    bool folderFirst; // the row shows the folder before the name
};

class SizeColumn : public RowsTest, public testing::WithParamInterface<SizeColumnCase> {};

TEST_P(SizeColumn, EndsTwentySixDigitWidthsAfterTheFileName) {
    const SizeColumnCase& c = GetParam();
    Start(c.keyword);
    View(c.view);
    ASSERT_EQ(Rows().RowHeight(), 20);
    int row = RowWith("a.txt");
    const CListEntryArray& array = List().Array();
    int entry = Rows().GetRowData(row);
    int nameX = c.textX;
    if (c.folderFirst) {
        CDString path = array.GetEntryPath(entry, false);
        nameX += Rows().GetTextExtent(FromCp932(path.c_str(), path.GetLength() - 5)).GetWidth();
    }
    int digit = Rows().GetTextExtent("1").GetWidth();
    int end = nameX + 26 * digit;
    int begin = end - array[entry].pFile->GetSizeText().GetLength() * digit;
    wxImage painted = PaintRow(row);
    EXPECT_FALSE(InkIn(painted, begin - 3, begin, WindowColour()));
    EXPECT_TRUE(InkIn(painted, begin, begin + digit, WindowColour()));
    EXPECT_TRUE(InkIn(painted, end - digit, end, WindowColour()));
    EXPECT_FALSE(InkIn(painted, end, end + 3, WindowColour()));
}

INSTANTIATE_TEST_SUITE_P(
    Views, SizeColumn,
    testing::Values(SizeColumnCase{"Tree", "検索", Cmd::ViewTree, 5 + 2 * 25, false},
                    SizeColumnCase{"ListWithoutKeyword", "", Cmd::ViewList, 5 + 25, true}),
    [](const testing::TestParamInfo<SizeColumnCase>& info) { return info.param.name; });
