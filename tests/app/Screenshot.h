// Pictures of windows for review, saved under the build folder as test artifacts.
#pragma once

#include <string>

class wxWindow;

// Saves the window as the screen shows it now to <build>/gui-artifacts/<name>.png; answers
// the path.
std::string SaveScreenshot(wxWindow& window, const std::string& name);
