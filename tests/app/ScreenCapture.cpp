// Only Xlib here: its Screen type clashes with the engine's Screen().
#include "ScreenCapture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

wxImage CaptureScreen(const wxRect& rect) {
    // Owning the connection through XCloseDisplay closes it on each return below, including the
    // one taken when no image comes back.
    std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display)
        return wxImage();
    XImage* pixels = XGetImage(display.get(), DefaultRootWindow(display.get()), rect.x, rect.y, rect.width,
                               rect.height, AllPlanes, ZPixmap);
    if (!pixels)
        return wxImage();
    wxImage image(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y) {
        for (int x = 0; x < rect.width; ++x) {
            unsigned long pixel = XGetPixel(pixels, x, y);
            // Assumes a visual with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7:
            // 0x336699 gives 0x33, 0x66, 0x99.
            image.SetRGB(x, y, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
        }
    }
    XDestroyImage(pixels);
    return image;
}
