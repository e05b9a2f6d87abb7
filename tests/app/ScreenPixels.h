// The pixels the X server shows in a rectangle of the screen, read from the root window.
#pragma once

#include <cstdint>
#include <vector>

// Red, green and blue bytes of each pixel, row by row; empty without an X display.
std::vector<std::uint8_t> ReadScreenPixels(int x, int y, int width, int height);
