/*
 * Loads the help book when its index is first shown.
 */
#include "app/HelpBook.h"

#include "app/HelpLineBreaks.h"
#include "platform/ProgramFolders.h"

#include <filesystem>
#include <wx/filename.h>

std::string CHelpBook::BookPath() {
    return DataFolder() + "/zolvane.hlp";
}

bool CHelpBook::Available() {
    // The error code turns a failed lookup into false, not an exception.
    std::error_code ec;
    return std::filesystem::is_regular_file(BookPath(), ec);
}

bool CHelpBook::ShowIndex() {
    if (!controller_) {
        InstallJapaneseLineBreaks();
        controller_ = std::make_unique<wxHtmlHelpController>(wxHF_DEFAULT_STYLE);
        if (!controller_->AddBook(wxFileName(wxString::FromUTF8(BookPath())))) {
            // A controller kept here would make the next call skip loading.
            controller_.reset();
            return false;
        }
    }
    return controller_->DisplayIndex();
}

wxWindow* CHelpBook::Window() const {
    return controller_ ? controller_->GetFrame() : nullptr;
}

void CHelpBook::Close() {
    // The loaded controller stays for the next ShowIndex.
    if (wxWindow* window = Window())
        window->Close(true);
}
