// The toolbar's images read on the toolbar under a light and a dark theme and at a scale of
// 2: each image stands on the toolbar's own background (no tile of another colour), and its
// shapes stand out from that background, those of a disabled button too.
#include "app/ToolbarImages.h"

#include "GuiRun.h"
#include "ScreenPixels.h"
#include "Screenshot.h"
#include "app/ResultRows.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/image.h>
#include <wx/toolbar.h>

namespace {

// One run of the test. GTK_THEME and GDK_SCALE take the first two strings as they are; the test
// also reads scale as an integer to convert coordinates.
struct Look {
    const char* theme;
    const char* scale;
    const char* name;
};

// Relative luminance by the WCAG formula: each sRGB channel is made linear, then weighted. The
// weights add up to 1, so black gives 0 and white 1.
double Luminance(const unsigned char* rgb) {
    auto channel = [](unsigned char value) {
        double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(rgb[0]) + 0.7152 * channel(rgb[1]) + 0.0722 * channel(rgb[2]);
}

// The WCAG contrast ratio, the same in either order of the colours. Equal colours give 1; black
// and white give (1 + 0.05) / (0 + 0.05) = 21.
double Contrast(const unsigned char* a, const unsigned char* b) {
    double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class ToolbarLook : public testing::TestWithParam<Look> {};

TEST_P(ToolbarLook, EveryImageStandsOutFromTheToolbar) {
    // GTK reads both variables as it starts, so they must be set before GuiRun is constructed.
    ScopedEnv theme("GTK_THEME", GetParam().theme);
    ScopedEnv scale("GDK_SCALE", GetParam().scale);
    TempDir home;
    GuiRun run(home, {}, "[FindOption]\nfDefTagAuto=0\n[General]\nleft=0\ntop=0\nwidth=640\n");
    wxToolBar* bar = run.frame().GetToolBar();
    run.WaitForPaint(*run.app().Rows()); // the toolbar paints in the same frame
    // wx and GTK measure in logical pixels, the picture in device pixels; every position and
    // length is multiplied by s before it is used on the picture.
    const int s = std::atoi(GetParam().scale);
    wxRect rect = bar->GetScreenRect();
    std::vector<std::uint8_t> rgb =
        ReadScreenPixels(rect.x * s, rect.y * s, rect.width * s, rect.height * s);
    // Must stop the test on a mismatch: the copy below fills a buffer of exactly this many bytes.
    ASSERT_EQ(rgb.size(), static_cast<std::size_t>(rect.width * s * rect.height * s * 3));
    wxImage picture(rect.width * s, rect.height * s);
    std::copy(rgb.begin(), rgb.end(), picture.GetData());
    SaveArtifact(picture, std::string("toolbar-") + GetParam().name);
    // Points at the three bytes of a pixel, rows from the top; in a picture 640 wide, (2, 1) is at
    // byte (640 + 2) * 3 = 1926. Coordinates are not checked against the picture's size.
    auto at = [&](int x, int y) { return picture.GetData() + (y * picture.GetWidth() + x) * 3; };
    // Past the last button the toolbar shows its background.
    const unsigned char* background = at(picture.GetWidth() - 3 * s, picture.GetHeight() / 2);

    GtkToolbar* toolbar = bar->GTKGetToolbar();
    int images = 0;
    for (int i = 0; i < gtk_toolbar_get_n_items(toolbar); ++i) {
        GtkToolItem* item = gtk_toolbar_get_nth_item(toolbar, i);
        // Separators carry no image and stay out of the count, but i still counts them in the
        // messages.
        if (GTK_IS_SEPARATOR_TOOL_ITEM(item))
            continue;
        ++images;
        GtkAllocation box;
        gtk_widget_get_allocation(GTK_WIDGET(item), &box);
        bool enabled = gtk_widget_is_sensitive(GTK_WIDGET(item));
        // The image's square, centred on the button.
        int side = kToolImageSide * s;
        int left = (box.x + box.width / 2) * s - side / 2;
        int top = (box.y + box.height / 2) * s - side / 2;
        // The corners are read one logical pixel inside the square. At scale 2 that is 2 device
        // pixels from the left and top edges, and side - 4 for the far ones.
        for (auto [x, y] : {std::pair{left + s, top + s}, std::pair{left + side - 2 * s, top + s},
                            std::pair{left + s, top + side - 2 * s},
                            std::pair{left + side - 2 * s, top + side - 2 * s}})
            EXPECT_LT(Contrast(at(x, y), background), 1.1)
                << "button " << i << " corner " << x << "," << y << ": not the toolbar's colour";
        int standing = 0;
        for (int y = top; y < top + side; ++y)
            for (int x = left; x < left + side; ++x)
                standing += Contrast(at(x, y), background) >= (enabled ? 3.0 : 1.8);
        // The minimum grows with the area: 30 pixels at scale 1, 120 at scale 2, where one logical
        // pixel covers four.
        EXPECT_GE(standing, 30 * s * s) << "button " << i << (enabled ? "" : " (disabled)");
    }
    // Without this count a toolbar with no items would pass, as the loop would check nothing.
    EXPECT_EQ(images, 11);
}

// The name ends the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Themes, ToolbarLook,
                         testing::Values(Look{"Adwaita", "1", "light"},
                                         Look{"Adwaita:dark", "1", "dark"},
                                         Look{"Adwaita", "2", "scale2"}),
                         [](const testing::TestParamInfo<Look>& info) { return info.param.name; });

} // namespace
