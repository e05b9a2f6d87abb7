// The file dialogs of the program carry titles of its own in Japanese, not the toolkit's
// English default.
#include "GuiRun.h"
#include "app/CommandIds.h"
#include "dialogs/ExecutableChooser.h"
#include "support/Sjis.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <string>
#include <wx/filedlg.h>
#include <wx/timer.h>

namespace {

// Cancels the first file dialog that shows and keeps the title its window shows. The
// toolkit's own dialog is no wx window and sends wx no events: it is looked for among GTK's
// windows on a timer, which every loop serves. At the deadline any modal wx dialog is ended
// and the test fails.
class FileDialogTitle : public wxTimer {
public:
    FileDialogTitle() : deadline_(std::chrono::steady_clock::now() + std::chrono::seconds(30)) {
        Start(20);
    }

    std::string title;
    bool seen = false;

private:
    void Notify() override {
        GList* windows = gtk_window_list_toplevels();
        for (GList* item = windows; item; item = item->next) {
            if (!GTK_IS_FILE_CHOOSER_DIALOG(item->data) ||
                !gtk_widget_get_visible(GTK_WIDGET(item->data)))
                continue;
            seen = true;
            const char* shown = gtk_window_get_title(GTK_WINDOW(item->data));
            title = shown ? shown : "";
            Stop();
            gtk_dialog_response(GTK_DIALOG(item->data), GTK_RESPONSE_CANCEL);
            break;
        }
        g_list_free(windows);
        if (IsRunning() && std::chrono::steady_clock::now() > deadline_) {
            Stop();
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* dialog = wxDynamicCast(window, wxDialog); dialog && dialog->IsModal())
                    dialog->EndModal(wxID_CANCEL);
        }
    }

    std::chrono::steady_clock::time_point deadline_;
};

TEST(FileDialogTitles, OpenSaveAndTheEditorChooserAreTitledInJapanese) {
    // The chooser stores its own settings; without a session bus they stay in memory.
    ScopedEnv settings("GSETTINGS_BACKEND", "memory");
    TempDir home;
    GuiRun run(home);
    struct Case {
        const char* what;
        std::function<void()> open;
        const char* title; // UTF-8
    } cases[] = {
        {"open", [&] { run.app().RunCommand(Cmd::FileOpen); }, "ファイルを開く"},
        {"save as", [&] { run.app().RunCommand(Cmd::FileSaveAs); }, "名前を付けて保存"},
        {"editor",
         [&] {
             wxString path;
             ChooseExecutable(&run.frame(), path);
         },
         "ファイルを開く"},
    };
    for (const Case& c : cases) {
        FileDialogTitle dialog;
        c.open();
        EXPECT_TRUE(dialog.seen) << c.what;
        EXPECT_EQ(dialog.title, c.title) << c.what;
    }
}

} // namespace
