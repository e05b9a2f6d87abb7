// One run of the desktop program inside a test: the application object started on a
// settings folder of the test's own and, optionally, a command line; the window and the
// engine reached directly. One run per test process.
#pragma once

#include "app/ZolvaneApp.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <wx/evtloop.h>

// A message box in a test would wait for a click that never comes: boxes a test does not
// expect fail it and answer the first button.
class UnexpectedBox : public IMessageBox {
public:
    int Show(const char* text, int type) override;
    void Beep() override {}
};

// Records the boxes a test expects instead of showing them; every box answers OK.
class RecordedBoxes : public IMessageBox {
public:
    int Show(const char* text, int) override {
        texts.emplace_back(text);
        return BoxAnswer::Ok;
    }
    void Beep() override {}
    std::vector<std::string> texts; // CP932
};

class GuiRun {
public:
    // `settings` is written to the settings file (zolvane.INI) before the start.
    GuiRun(const TempDir& home, const std::vector<std::string>& args = {},
           const std::string& settings = "");
    ~GuiRun();
    GuiRun(const GuiRun&) = delete;
    GuiRun& operator=(const GuiRun&) = delete;

    CZolvaneApp& app() const { return *app_; }
    CMainFrame& frame() const { return *app_->Frame(); }
    std::string SettingsFile() const;

    // Handles every event waiting, idle processing included, until none is left.
    void Settle();
    // Handles events until `window` has painted itself once more (GTK paints on its frame
    // clock, so a refreshed window may paint only after the queue ran empty).
    void WaitForPaint(wxWindow& window);
    // Handles events until `done` answers true (the window manager's answers come as events);
    // the test fails and ends, naming `what`, when that does not come (EventWait.h).
    void WaitUntil(const char* what, const std::function<bool()>& done);
    // Closes the main window as the user does; false when it stayed open.
    bool Close();
    // Ends the run as the application's exit does (the frame is closed first when open).
    void Exit();

private:
    ScopedEnv home_;
    CZolvaneApp* app_;
    std::unique_ptr<wxEventLoopBase> loop_; // the running loop, as the program's main loop would be
    std::vector<std::wstring> words_;
    std::vector<wchar_t*> argv_;
    int argc_ = 0;
    bool exited_ = false;
    UnexpectedBox unexpectedBox_;
    std::optional<ScopedPorts> boxGuard_;
};

// A Shift-JIS tree of a few documents below `folder`, and a tag file of a dive over it for
// `keyword`, written by the command-line dive.
std::string MakeTagFile(const TempDir& root, const std::string& keyword);

// The text of row `row` of the window's result list, as UTF-8.
std::string ShownRowText(CZolvaneApp& app, int row);
std::vector<std::string> ShownRows(CZolvaneApp& app);

// The rows the command-line dive prints for a tag file (--show, --format rows), with the
// settings folder `home`.
std::string CommandLineRows(const std::string& tagFile, const std::string& home);
