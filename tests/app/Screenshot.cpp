/*
 * Copies a window's rectangle from the X server's screen into an image and writes images as PNG
 * files. SaveScreenshot chains the two steps and answers an empty path, saving nothing, when no
 * pixels came.
 */
#include "Screenshot.h"

#include "ScreenPixels.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/window.h>

// wx cannot read a GTK 3 window's drawing back, so the picture is what the X server shows.
wxImage ScreenPicture(wxWindow& window) {
    wxRect rect = window.GetScreenRect();
    std::vector<std::uint8_t> rgb = ReadScreenPixels(rect.x, rect.y, rect.width, rect.height);
    EXPECT_EQ(rgb.size(), static_cast<std::size_t>(rect.width) * rect.height * 3) << "no X display";
    if (rgb.empty())
        return wxImage();
    wxImage picture(rect.width, rect.height);
    // Both sides hold three packed bytes per pixel, so a 10 by 4 window copies 120 bytes.
    std::memcpy(picture.GetData(), rgb.data(), rgb.size());
    return picture;
}

std::string SaveScreenshot(wxWindow& window, const std::string& name) {
    wxImage picture = ScreenPicture(window);
    return picture.IsOk() ? SaveArtifact(picture, name) : std::string();
}

std::string SaveArtifact(const wxImage& picture, const std::string& name) {
    std::filesystem::create_directories(ZOLVANE_ARTIFACTS);
    std::string path = std::string(ZOLVANE_ARTIFACTS) + "/" + name + ".png";
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    // A failed save fails the test, yet the path is still answered.
    EXPECT_TRUE(picture.SaveFile(path, wxBITMAP_TYPE_PNG)) << path;
    return path;
}
