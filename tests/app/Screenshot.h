// Pictures of windows for review, saved under the build folder as test artifacts.
#pragma once

#include <string>

class wxImage;
class wxWindow;

// The window as the screen shows it now; not IsOk() (and the test failed) without a display.
wxImage ScreenPicture(wxWindow& window);
// Saves the window as the screen shows it now to <build>/gui-artifacts/<name>.png; answers
// the path.
std::string SaveScreenshot(wxWindow& window, const std::string& name);
// Saves the picture to <build>/gui-artifacts/<name>.png; answers the path.
std::string SaveArtifact(const wxImage& picture, const std::string& name);
