#include "Screenshot.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/window.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <filesystem>

// What the X server shows of the window now, read from the root window: wx cannot read a
// GTK 3 window's drawing back.
std::string SaveScreenshot(wxWindow& window, const std::string& name)
{
    wxRect rect = window.GetScreenRect();
    Display* display = XOpenDisplay(nullptr);
    EXPECT_NE(display, nullptr);
    if (!display)
        return std::string();
    XImage* shot = XGetImage(display, DefaultRootWindow(display), rect.x, rect.y, rect.width, rect.height, AllPlanes,
                             ZPixmap);
    wxImage picture(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y)
        for (int x = 0; x < rect.width; ++x) {
            unsigned long pixel = XGetPixel(shot, x, y);
            picture.SetRGB(x, y, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
        }
    XDestroyImage(shot);
    XCloseDisplay(display);
    return SaveArtifact(picture, name);
}

std::string SaveArtifact(const wxImage& picture, const std::string& name)
{
    std::filesystem::create_directories(ZOLVANE_ARTIFACTS);
    std::string path = std::string(ZOLVANE_ARTIFACTS) + "/" + name + ".png";
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    EXPECT_TRUE(picture.SaveFile(path, wxBITMAP_TYPE_PNG)) << path;
    return path;
}
