// The start editor command: the editor of the options, else "notepad.exe" (the desktop's text
// editor to the program-start port), and message 625 when nothing starts.
#include "GuiRun.h"
#include "app/CommandIds.h"
#include "core/text/StringTable.h"
#include "document/ZolvaneProgram.h"
#include "settings/Options.h"
#include "support/RecordingPrograms.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// Takes the place of the real message box: it answers Ok at once, so a command that reports an
// error returns to the test, and it keeps text and type for the checks.
class RecordingBox : public IMessageBox {
public:
    int Show(const char* text, int type) override {
        boxes.emplace_back(text, type);
        return BoxAnswer::Ok;
    }
    void Beep() override {}
    std::vector<std::pair<std::string, int>> boxes;
};

struct Case {
    const char* editer;     // the Editer option
    const char* textEditor; // what "notepad.exe" is found as, "" for nothing
    bool startsSucceed;
    const char* started; // the program started, "" for none
    bool message;        // message 625 shown
};

// The third row names an editor that is missing from the executables, so the text editor is
// started instead. In the last row the editor is found but its start fails: the call is recorded
// and the message still appears.
const Case kCases[] = {
    {"hidemaru", "/usr/bin/gedit", true, "/opt/bin/hidemaru", false},
    {"", "/usr/bin/gedit", true, "/usr/bin/gedit", false},
    {"unknown-editor", "/usr/bin/gedit", true, "/usr/bin/gedit", false},
    {"", "", true, "", true},
    {"hidemaru", "", false, "/opt/bin/hidemaru", true},
};

} // namespace

TEST(StartEditor, EditorOfTheOptionsElseTheTextEditorElseMessage625) {
    TempDir home;
    GuiRun run(home, {}, "[FindOption]\nfDefTagAuto=0\n");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.editer);
        RecordingPrograms programs;
        programs.executables = {{"hidemaru", "/opt/bin/hidemaru"}};
        // An empty string means no entry at all, so that the lookup fails instead of finding an
        // empty path.
        if (*c.textEditor)
            programs.executables["notepad.exe"] = c.textEditor;
        programs.startsSucceed = c.startsSucceed;
        RecordingBox box;
        ScopedPorts boxes(FrontEndPorts{.box = &box});
        // One GuiRun serves all rows, so each row must set the option again.
        run.app().Program().Options().Editer = c.editer;
        run.app().RunCommand(Cmd::StartEditor);
        std::vector<RecordingPrograms::Call> expected;
        // The folder is copied from the recorded call, so the comparison below leaves it
        // unchecked. With no call recorded it is empty, and the comparison fails on the differing
        // sizes.
        if (*c.started)
            expected.push_back(
                {true, {c.started}, programs.calls.empty() ? "" : programs.calls[0].folder});
        EXPECT_EQ(programs.calls, expected);
        // Stops the test on a wrong count, because the checks below index the first box.
        ASSERT_EQ(box.boxes.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(box.boxes[0].first, LoadStringText(IDS_EDITOR_START_FAILED));
            EXPECT_EQ(box.boxes[0].second & BoxType::IconMask, BoxType::IconStop);
        }
    }
}
