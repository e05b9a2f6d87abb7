// The start editor command: the editor of the options, else the desktop's text editor, and
// message 625 when nothing starts.
#include "GuiRun.h"
#include "app/CommandIds.h"
#include "core/text/StringTable.h"
#include "document/ZolvaneProgram.h"
#include "settings/Options.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Knows one editor by name and the text editor of the desktop; records what is started.
class FakePrograms : public IProgramStart, public IMessageBox {
public:
    std::string AssociatedProgram(const char* file) override {
        return std::string(file).ends_with(".txt") ? desktopEditor : std::string();
    }
    std::string FindExecutable(const char* program) override {
        return std::string(program) == "hidemaru" ? "/opt/bin/hidemaru" : std::string();
    }
    bool OpenAssociated(const char*, const char*) override { return false; }
    bool Start(const std::vector<std::string>& argv, const char*) override {
        started.push_back(argv);
        return startWorks;
    }
    int Show(const char* text, int type) override {
        boxes.emplace_back(text, type);
        return BoxAnswer::Ok;
    }
    void Beep() override {}

    std::string desktopEditor = "/usr/bin/gedit";
    bool startWorks = true;
    std::vector<std::vector<std::string>> started;
    std::vector<std::pair<std::string, int>> boxes;
};

struct Case {
    const char* editer;  // the Editer option
    const char* desktop; // the desktop's text editor
    bool startWorks;
    const char* started; // the program started, "" for none
    bool message;        // message 625 shown
};

const Case kCases[] = {
    {"hidemaru", "/usr/bin/gedit", true, "/opt/bin/hidemaru", false},
    {"", "/usr/bin/gedit", true, "/usr/bin/gedit", false},
    {"unknown-editor", "/usr/bin/gedit", true, "/usr/bin/gedit", false},
    {"", "", true, "", true},
    {"hidemaru", "", false, "/opt/bin/hidemaru", true},
};

} // namespace

TEST(StartEditor, EditorOfTheOptionsElseTheDesktopsElseMessage625) {
    TempDir home;
    GuiRun run(home, {}, "[FindOption]\nfDefTagAuto=0\n");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.editer);
        FakePrograms fake;
        fake.desktopEditor = c.desktop;
        fake.startWorks = c.startWorks;
        ScopedPorts ports(FrontEndPorts{.box = &fake, .programs = &fake});
        run.app().Program().Options().Editer = c.editer;
        run.app().RunCommand(Cmd::StartEditor);
        if (*c.started) {
            ASSERT_EQ(fake.started.size(), 1u);
            EXPECT_EQ(fake.started[0], std::vector<std::string>{c.started});
        } else {
            EXPECT_TRUE(fake.started.empty());
        }
        ASSERT_EQ(fake.boxes.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(fake.boxes[0].first, LoadStringText(IDS_EDITOR_START_FAILED));
            EXPECT_EQ(fake.boxes[0].second & BoxType::IconMask, BoxType::IconStop);
        }
    }
}
