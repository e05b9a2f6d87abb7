// The toolbar: its buttons in order and their 28 x 28 images, drawn here, each with its
// caption in the picture.
#pragma once

#include <span>
#include <wx/bitmap.h>

constexpr int kToolImageSide = 28;

struct ToolButton {
    int id;              // 0 for a separator
    const char* caption; // shown in the image
};

std::span<const ToolButton> ToolbarButtons();

wxBitmap DrawToolImage(const ToolButton& button);
