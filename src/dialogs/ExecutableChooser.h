// The file dialog that picks a program: it offers executable files first (a GTK filter
// that asks the file system, since no name pattern means "executable" on Linux) and all
// files second, and accepts only a file that exists.
#pragma once

#include <wx/string.h>

class wxWindow;

// A regular file that the user may run.
bool IsExecutableFile(const char* path);
// True when the user chose a file; `path` starts the dialog there and receives the choice.
bool ChooseExecutable(wxWindow* parent, wxString& path);
