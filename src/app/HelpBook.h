// The program's help book: an HTML help project kept under the name zolvane.hlp in the data
// folder, opened at its index.
#pragma once

#include <memory>
#include <string>
#include <wx/html/helpctrl.h>

class CHelpBook {
public:
    // The book's path in the data folder; it need not exist.
    static std::string BookPath();
    // Whether there is a book to open.
    static bool Available();

    // Opens the book at its index; false when it cannot be loaded.
    bool ShowIndex();
    // The help window, while it is open.
    wxWindow* Window() const;
    // Closes the help window, if it is open: a top-level window of its own, it would keep
    // the program's main loop running after the main window has gone.
    void Close();

private:
    std::unique_ptr<wxHtmlHelpController> controller_;
};
