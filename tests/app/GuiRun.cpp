/*
 * Starts the wx application by hand inside the test process, moves its events along on demand and
 * takes it down again. The constructor builds the command line, makes an event loop active, runs
 * the program's OnInit and settles; after that the test drives events through the waiting and
 * closing methods. Exit takes things down in order, and the destructor runs it if the test did
 * not. The free functions make a tag file with the command-line program and read rows from the
 * window or from that program's output.
 */
#include "GuiRun.h"

#include "EventWait.h"
#include "app/BoxStyle.h"
#include "app/ResultRows.h"
#include "dialogs/WxText.h"
#include "document/TagDocument.h"
#include "document/ZolvaneProgram.h"
#include "results/CFindList.h"
#include "results/RowContent.h"
#include "support/Sjis.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>

int UnexpectedBox::Show(const char* text, int type) {
    // A non-fatal failure: the test is marked failed but runs on with the first button's answer.
    ADD_FAILURE() << "message box " << type << ": "
                  << static_cast<const char*>(FromCp932(text).utf8_str());
    return StyleOfBox(type).buttons.front().answer;
}

GuiRun::GuiRun(const TempDir& home, const std::vector<std::string>& args,
               const std::string& settings)
    : home_("ZOLVANE_HOME", home.str()) {
    if (!settings.empty())
        home.Write("zolvane.INI", settings);
    words_.push_back(L"zolvane");
    for (const std::string& arg : args)
        words_.push_back(wxString::FromUTF8(arg).ToStdWstring());
    // Pointers are taken only once words_ is complete, since a later push_back could move the
    // strings and leave argv_ dangling.
    for (std::wstring& word : words_)
        argv_.push_back(word.data());
    // The closing null is not counted in argc_.
    argv_.push_back(nullptr);
    argc_ = static_cast<int>(words_.size());
    app_ = new CZolvaneApp;
    wxApp::SetInstance(app_);
    if (!wxEntryStart(argc_, argv_.data()))
        std::abort();
    loop_ = std::make_unique<wxGUIEventLoop>();
    wxEventLoopBase::SetActive(loop_.get());
    if (!app_->CallOnInit())
        std::abort();
    boxGuard_.emplace(FrontEndPorts{.box = &unexpectedBox_});
    Settle();
}

GuiRun::~GuiRun() {
    Exit();
    wxEntryCleanup();
}

std::string GuiRun::SettingsFile() const {
    return std::string(std::getenv("ZOLVANE_HOME")) + "/zolvane.INI";
}

void GuiRun::Settle() {
    do {
        // Idle work can queue new events, so the queue is emptied again until ProcessIdle asks for
        // no more.
        while (loop_->Pending())
            loop_->Dispatch();
    } while (app_->ProcessIdle());
}

void GuiRun::WaitForPaint(wxWindow& window) {
    bool painted = false;
    auto note = [&painted](wxPaintEvent& event) {
        painted = true;
        // Lets the window's own paint handler run as well.
        event.Skip();
    };
    window.Bind(wxEVT_PAINT, note);
    window.Refresh();
    WaitUntil("a paint", [&painted] { return painted; });
    window.Unbind(wxEVT_PAINT, note);
    Settle();
}

void GuiRun::WaitUntil(const char* what, const std::function<bool()>& done) {
    DispatchUntil(what, done);
}

bool GuiRun::Close() {
    if (!app_->Frame())
        return true;
    app_->Frame()->Close();
    // wx deletes a closed top-level window in idle time, so the frame is gone only after this.
    Settle();
    return app_->Frame() == nullptr;
}

void GuiRun::Exit() {
    if (exited_)
        return;
    exited_ = true;
    if (app_->Frame())
        app_->Frame()->Close(true);
    Settle();
    boxGuard_.reset();
    app_->OnExit();
    // Cleared before the loop is freed, or wx would keep a dangling active loop.
    wxEventLoopBase::SetActive(nullptr);
    loop_.reset();
}

std::string MakeTagFile(const TempDir& root, const std::string& keyword) {
    root.Write("tree/docs/a.txt", Sjis("一行目\n" + keyword + "の行\n三行目 " + keyword + "\n"));
    root.Write("tree/docs/b.txt", Sjis("関係のない行\n"));
    root.Write("tree/src/main.c", Sjis("/* " + keyword + " */\nint main() { return 0; }\n"));
    root.Write("tree/src/util.h", Sjis("// " + keyword + "\n"));
    std::string tagFile = root.str() + "/results.tax";
    std::string command = std::string("ZOLVANE_HOME='") + root.str() +
                          "/cli' '" ZOLVANE_DIVE_EXE "' -a '" + root.str() + "/tree' --save '" +
                          tagFile + "' '" + keyword + "' > /dev/null";
    RunFixtureCommand(command);
    return tagFile;
}

std::string ShownRowText(CZolvaneApp& app, int row) {
    CFindList& list = app.Program().Document().List();
    CDString text = CRowContent(list.Array()).GetLineText(app.Rows()->GetRowData(row), nullptr);
    return FromCp932(text.c_str()).utf8_string();
}

std::vector<std::string> ShownRows(CZolvaneApp& app) {
    std::vector<std::string> texts;
    for (int row = 0; row < app.Rows()->GetCount(); ++row)
        texts.push_back(ShownRowText(app, row));
    return texts;
}

std::string CommandLineRows(const std::string& tagFile, const std::string& home) {
    std::string command =
        "ZOLVANE_HOME='" + home + "' '" ZOLVANE_DIVE_EXE "' --show '" + tagFile + "' --format rows";
    // pclose waits for the command to end; if popen fails, the pointer is null and the result
    // stays empty.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    char buffer[4096];
    for (size_t n; pipe && (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
        out.append(buffer, n);
    return out;
}
