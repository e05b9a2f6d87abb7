/*
 * Copies a screen rectangle from the X server into a flat byte vector, over a connection opened
 * and closed within the call. A failed connection and a failed XGetImage both give an empty
 * vector.
 */
#include "ScreenPixels.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

std::vector<std::uint8_t> ReadScreenPixels(int x, int y, int width, int height) {
    std::vector<std::uint8_t> rgb;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return rgb;
    XImage* shot =
        XGetImage(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(width),
                  static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (shot) {
        rgb.reserve(static_cast<std::size_t>(width) * height * 3);
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column) {
                unsigned long pixel = XGetPixel(shot, column, row);
                // The cast keeps the low eight bits: 0x336699 shifted by 16 gives 0x33, by 8 gives
                // 0x66.
                rgb.push_back(static_cast<std::uint8_t>(pixel >> 16));
                rgb.push_back(static_cast<std::uint8_t>(pixel >> 8));
                rgb.push_back(static_cast<std::uint8_t>(pixel));
            }
        XDestroyImage(shot);
    }
    XCloseDisplay(display);
    return rgb;
}
