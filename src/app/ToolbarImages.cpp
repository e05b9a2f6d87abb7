#include "app/ToolbarImages.h"

#include "app/CommandIds.h"

#include <string>

namespace {

constexpr ToolButton kButtons[] = {
    // Always on top: a window in front of another.
    {Cmd::AlwaysOnTop, R"(<rect x="3" y="10" width="14" height="12" rx="1" fill="none"
        stroke="INK" stroke-width="2"/>
        <rect x="10" y="4" width="15" height="12" rx="1" fill="BLUE" stroke="INK"
        stroke-width="2"/>)"},
    // Open: a folder.
    {Cmd::FileOpen, R"(<path d="M3 7h7l2 3h13v13H3z" fill="AMBER" stroke="INK"
        stroke-width="2" stroke-linejoin="round"/>)"},
    {0, nullptr},
    // Dive: a magnifying glass.
    {Cmd::Dive, R"(<circle cx="12" cy="12" r="7.5" fill="BLUE" fill-opacity="0.45"
        stroke="INK" stroke-width="2.5"/>
        <path d="M17.5 17.5l6.5 6.5" stroke="INK" stroke-width="4" stroke-linecap="round"/>)"},
    // Stop: a no-entry sign.
    {Cmd::StopDive, R"(<circle cx="14" cy="14" r="11" fill="RED" stroke="INK"
        stroke-width="1.5"/>
        <rect x="8" y="12" width="12" height="4" fill="PAPER"/>)"},
    {0, nullptr},
    // Clear the selection: a list with a cross.
    {Cmd::ClearSelection, R"(<path d="M3 6h14M3 11h14M3 16h8M3 21h8" stroke="INK"
        stroke-width="2"/>
        <path d="M15 15l8 8M23 15l-8 8" stroke="RED" stroke-width="3"
        stroke-linecap="round"/>)"},
    // Open in the editor: a page of text.
    {Cmd::OpenInEditor, R"(<path d="M6 3h11l5 5v17H6z" fill="none" stroke="INK"
        stroke-width="2" stroke-linejoin="round"/>
        <path d="M9 12h10M9 16h10M9 20h7" stroke="INK" stroke-width="1.5"/>)"},
    // Fold to folders: two folders.
    {Cmd::FoldToPaths, R"(<path d="M2 4h6l2 2h9v9H2z" fill="none" stroke="INK"
        stroke-width="1.8" stroke-linejoin="round"/>
        <path d="M8 11h6l2 2h10v12H8z" fill="AMBER" stroke="INK" stroke-width="1.8"
        stroke-linejoin="round"/>)"},
    // Fold to files: two pages.
    {Cmd::FoldToFiles, R"(<path d="M4 2h9l3 3v13H4z" fill="none" stroke="INK"
        stroke-width="1.8" stroke-linejoin="round"/>
        <path d="M11 9h9l4 4v13H11z" fill="PAPER" stroke="INK" stroke-width="1.8"
        stroke-linejoin="round"/>
        <path d="M14 16h7M14 20h7" stroke="INK" stroke-width="1.5"/>)"},
    {0, nullptr},
    // Options: a gear.
    {Cmd::OptionSettings, R"(<path d="M14 2.5v5M14 20.5v5M2.5 14h5M20.5 14h5M5.9 5.9l3.5 3.5
        M18.6 18.6l3.5 3.5M5.9 22.1l3.5-3.5M18.6 9.4l3.5-3.5" stroke="INK" stroke-width="3.5"
        stroke-linecap="round"/>
        <circle cx="14" cy="14" r="6.5" fill="none" stroke="INK" stroke-width="3"/>)"},
    // Help: a question mark in a circle.
    {Cmd::HelpIndex, R"(<circle cx="14" cy="14" r="11.5" fill="GREEN" stroke="INK"
        stroke-width="1.5"/>
        <path d="M10 11a4 4 0 1 1 5.6 3.7c-1 .5-1.6 1.3-1.6 2.5v.8" fill="none" stroke="PAPER"
        stroke-width="2.6" stroke-linecap="round"/>
        <circle cx="14" cy="21.6" r="1.7" fill="PAPER"/>)"},
    // Exit: an arrow out of a door.
    {Cmd::ExitByPost, R"(<path d="M4 3h11v22H4z" fill="none" stroke="INK" stroke-width="2"
        stroke-linejoin="round"/>
        <path d="M10 14h14M19 9l5 5-5 5" fill="none" stroke="GREEN" stroke-width="3.2"
        stroke-linecap="round" stroke-linejoin="round"/>)"},
};

// The colours the pictures name. Besides the text colour, colours that keep their contrast on
// light and dark toolbars alike; every shape filled with one is outlined in the text colour.
struct Paint {
    const char* name;
    const char* colour;
};
constexpr Paint kAccents[] = {
    {"BLUE", "#3a7bd5"}, {"RED", "#d03030"}, {"AMBER", "#e8a33c"}, {"GREEN", "#2e9a4a"}};

std::string Hex(const wxColour& colour) {
    return colour.GetAsString(wxC2S_HTML_SYNTAX).ToStdString();
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

std::span<const ToolButton> ToolbarButtons() {
    return kButtons;
}

wxBitmapBundle ToolImage(const ToolButton& button, const wxColour& ink, const wxColour& paper,
                         bool disabled) {
    std::string svg = std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="28" )") +
                      R"(height="28" viewBox="0 0 28 28">)" + button.svg + "</svg>";
    for (const Paint& accent : kAccents)
        ReplaceAll(svg, accent.name, disabled ? Hex(ink) : accent.colour);
    ReplaceAll(svg, "INK", Hex(ink));
    ReplaceAll(svg, "PAPER", Hex(disabled ? paper : *wxWHITE));
    return wxBitmapBundle::FromSVG(svg.c_str(), wxSize(kToolImageSide, kToolImageSide));
}
