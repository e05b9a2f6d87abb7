#include "app/RowImages.h"

namespace {

struct Rgb {
    unsigned char r, g, b;
};

// Two shades of each picture's colour, from the 16-colour palette; none of them is the
// strip's blue, so replacing the blue touches the background only.
struct Shades {
    Rgb light;
    Rgb dark;
};

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kGrey{128, 128, 128};
constexpr Shades kMagenta{{255, 0, 255}, {128, 0, 128}};
constexpr Shades kRed{{255, 0, 0}, {128, 0, 0}};
constexpr Shades kGreen{{0, 255, 0}, {0, 128, 0}};
constexpr Shades kCyan{{0, 255, 255}, {0, 128, 128}};
constexpr Shades kYellow{{255, 255, 0}, {128, 128, 0}};

// Draws into one square of the strip. Pixels are set one by one: drawing through a device
// context would smooth the edges into shades of blue that no longer read as background.
class Square {
public:
    Square(wxImage& strip, int index) : strip_(strip), left_(index * kRowImageSide) {}

    // Fills the rectangle from (x0, y0) to (x1, y1), both corners included.
    void Fill(int x0, int y0, int x1, int y1, Rgb colour) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                strip_.SetRGB(left_ + x, y, colour.r, colour.g, colour.b);
    }
    // A filled rectangle with a one-pixel border.
    void Box(int x0, int y0, int x1, int y1, Rgb inside, Rgb border) {
        Fill(x0, y0, x1, y1, border);
        Fill(x0 + 1, y0 + 1, x1 - 1, y1 - 1, inside);
    }

private:
    wxImage& strip_;
    int left_;
};

// A book standing closed: the cover with its spine on the left, a label and the page edge.
void DrawClosedBook(Square square, Shades colour) {
    square.Box(3, 1, 13, 14, colour.light, colour.dark);
    square.Fill(4, 2, 5, 13, colour.dark);
    square.Fill(7, 4, 11, 6, kWhite);
    square.Fill(6, 12, 12, 12, kWhite);
}

// A book lying open: two pages with lines of text on the spread cover.
void DrawOpenBook(Square square, Shades colour) {
    square.Box(0, 4, 15, 14, colour.light, colour.dark);
    square.Box(1, 2, 7, 12, kWhite, colour.dark);
    square.Box(8, 2, 14, 12, kWhite, colour.dark);
    for (int y = 4; y <= 10; y += 2) {
        square.Fill(3, y, 6, y, kGrey);
        square.Fill(9, y, 12, y, kGrey);
    }
}

void DrawClosedFolder(Square square) {
    square.Box(1, 2, 7, 5, kYellow.light, kYellow.dark);
    square.Box(1, 4, 14, 13, kYellow.light, kYellow.dark);
}

// The open folder's front flap leans forward: each row of it one step further left.
void DrawOpenFolder(Square square) {
    square.Box(1, 2, 7, 5, kYellow.light, kYellow.dark);
    square.Box(1, 4, 13, 13, kYellow.dark, kYellow.dark);
    for (int row = 0; row < 6; ++row) {
        int y = 8 + row;
        int shift = 3 - row / 2;
        square.Fill(shift, y, 12 + shift, y, row == 0 || row == 5 ? kYellow.dark : kYellow.light);
        square.Fill(shift, y, shift, y, kYellow.dark);
        square.Fill(12 + shift, y, 12 + shift, y, kYellow.dark);
    }
}

} // namespace

wxImage DrawRowImageStrip() {
    wxImage strip(kRowImageSide * kStripImages, kRowImageSide);
    strip.SetRGB(wxRect(0, 0, strip.GetWidth(), strip.GetHeight()), kStripBlue[0], kStripBlue[1],
                 kStripBlue[2]);
    const Shades books[] = {kMagenta, kRed, kGreen, kCyan};
    for (int kind = 0; kind < 4; ++kind) {
        DrawClosedBook(Square(strip, 2 * kind), books[kind]);
        DrawOpenBook(Square(strip, 2 * kind + 1), books[kind]);
    }
    DrawClosedFolder(Square(strip, 8));
    DrawOpenFolder(Square(strip, 9));
    return strip;
}

CRowImages::CRowImages(const wxColour& window, const wxColour& selection) {
    wxImage strip = DrawRowImageStrip();
    normal_ = Cut(strip, window);
    selected_ = Cut(strip, selection);
}

CRowImages::Variant CRowImages::Cut(const wxImage& strip, const wxColour& background) {
    wxImage recoloured = strip.Copy();
    recoloured.Replace(kStripBlue[0], kStripBlue[1], kStripBlue[2], background.Red(),
                       background.Green(), background.Blue());
    Variant images;
    for (int n = 0; n < kStripImages; ++n)
        images[n] = wxBitmap(
            recoloured.GetSubImage(wxRect(n * kRowImageSide, 0, kRowImageSide, kRowImageSide)));
    return images;
}
