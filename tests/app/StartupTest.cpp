// Start-up with and without a tag file, and the one write of the settings at exit.
#include "GuiRun.h"
#include "app/CommandIds.h"
#include "app/ResultRows.h"
#include "document/TagDocument.h"
#include "document/ZolvaneProgram.h"
#include "results/CFindList.h"
#include "support/FileBytes.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

constexpr char kNoAutoTag[] = "[FindOption]\nfDefTagAuto=0\n";

// Counts the times a file in a folder is written or replaced while the object lives.
class WriteCounter {
public:
    // Non-blocking, so that the read in WritesOf ends with an error once the queue is empty
    // instead of waiting for another event.
    explicit WriteCounter(const std::string& folder) : fd_(inotify_init1(IN_NONBLOCK)) {
        // The two events cover a file written in place and closed, and a finished file renamed
        // into the folder over the old one.
        inotify_add_watch(fd_, folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO);
    }
    ~WriteCounter() { close(fd_); }

    // Drains the queued events and returns a running total. Events for other names are consumed
    // without being counted, so one counter should be asked about one name only.
    int WritesOf(const std::string& name) {
        alignas(inotify_event) char buffer[8192];
        ssize_t got;
        while ((got = read(fd_, buffer, sizeof buffer)) > 0) {
            // One read can deliver several events of different lengths, which are walked from
            // header to header.
            for (char* at = buffer; at < buffer + got;) {
                auto* event = reinterpret_cast<inotify_event*>(at);
                if (event->len > 0 && name == event->name)
                    ++writes_;
                // The length counts the name with its padding zeros, so this step lands on the
                // next header.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return writes_;
    }

private:
    int fd_;
    int writes_ = 0;
};

} // namespace

TEST(Startup, TagFileOfTheCommandLineShowsItsRows) {
    TempDir root, home;
    std::string tagFile = MakeTagFile(root, "検索");
    GuiRun run(home, {tagFile}, kNoAutoTag);
    EXPECT_GT(run.app().Rows()->GetCount(), 0);
    EXPECT_EQ(run.app().DocumentPath(), tagFile);
    EXPECT_EQ(run.frame().GetTitle(), "results.tax - Zolvane");
    EXPECT_EQ(run.frame().PaneText(3), "    4"); // lines, "%5d"
}

TEST(Startup, WithoutTagFileTheListIsEmptyAndTheTitleZolvane) {
    TempDir home;
    GuiRun run(home, {}, kNoAutoTag);
    EXPECT_EQ(run.app().Rows()->GetCount(), 0);
    EXPECT_EQ(run.frame().GetTitle(), "Zolvane");
    EXPECT_EQ(run.frame().PaneText(0), wxString::FromUTF8("ﾚﾃﾞｨ"));
    EXPECT_TRUE(run.app().DocumentPath().empty());
}

TEST(Startup, MissingTagFileOfTheCommandLineIsIgnored) {
    TempDir home;
    GuiRun run(home, {home.str() + "/nothing.tax"}, kNoAutoTag);
    EXPECT_EQ(run.app().Rows()->GetCount(), 0);
    EXPECT_TRUE(run.app().DocumentPath().empty());
}

TEST(Startup, AutomaticTagFileIsWrittenOnCloseAndReadAtTheNextStart) {
    TempDir root, home;
    std::string tagFile = MakeTagFile(root, "検索");
    int rows;
    {
        // No settings text is passed here, unlike in the tests that turn the automatic tag file
        // off with kNoAutoTag.
        GuiRun run(home, {tagFile});
        rows = run.app().Rows()->GetCount();
        ASSERT_TRUE(run.Close());
    }
    // The first run has ended with its block. This one shares only the home folder with it and
    // gets no tag file, so equal row counts show that the rows came back from what the close
    // wrote.
    GuiRun again(home);
    EXPECT_EQ(again.app().Rows()->GetCount(), rows);
    EXPECT_TRUE(IsAutoTagFile(again.app().DocumentPath().c_str()));
}

TEST(Startup, ExitWritesTheSettingsOnceWithTheRecentList) {
    TempDir root, home;
    std::string tagFile = MakeTagFile(root, "検索");
    GuiRun run(home, {tagFile}, kNoAutoTag);
    // Created after start-up and before Exit, so that only writes made from here on are counted.
    WriteCounter counter(home.str());
    run.Exit();
    EXPECT_TRUE(run.app().SettingsWritten());
    EXPECT_EQ(counter.WritesOf("zolvane.INI"), 1);
    std::string settings = ReadBytes(run.SettingsFile());
    EXPECT_NE(settings.find("[Recent File List]"), std::string::npos) << settings;
    EXPECT_NE(settings.find("File1=" + tagFile), std::string::npos) << settings;
}

namespace {

class CountingBox : public IMessageBox {
public:
    // The comma operator counts the call first and then yields Ok as the result.
    int Show(const char*, int) override { return ++shown, BoxAnswer::Ok; }
    void Beep() override {}
    int shown = 0;
};

} // namespace

TEST(RecentFiles, EntryOpensItsTagFileAndAGoneOneIsDroppedWithAMessage) {
    TempDir root, home;
    std::string tagFile = MakeTagFile(root, "検索");
    GuiRun run(home, {tagFile}, kNoAutoTag);
    int rows = run.app().Rows()->GetCount();
    // The command below needs an entry to open, so the test stops here if start-up did not record
    // the tag file.
    ASSERT_EQ(run.app().RecentFiles().Count(), 1);

    run.app().RunCommand(Cmd::RecentFirst);
    EXPECT_EQ(run.app().Rows()->GetCount(), rows);
    EXPECT_EQ(run.app().DocumentPath(), tagFile);

    // The same command now meets an entry whose file is gone: one message is expected, and the
    // list goes from one entry to none.
    std::filesystem::remove(tagFile);
    CountingBox box;
    ScopedPorts ports(FrontEndPorts{.box = &box});
    run.app().RunCommand(Cmd::RecentFirst);
    EXPECT_EQ(box.shown, 1);
    EXPECT_EQ(run.app().RecentFiles().Count(), 0);
}

TEST(SaveCommand, WritesTheOpenTagFileAgain) {
    TempDir root, home;
    std::string tagFile = MakeTagFile(root, "検索");
    std::string before = ReadBytes(tagFile);
    GuiRun run(home, {tagFile}, kNoAutoTag);
    // With the file removed after loading, matching bytes can only come from the save. Had it
    // stayed, a command that wrote nothing would pass too.
    std::filesystem::remove(tagFile);
    run.app().RunCommand(Cmd::FileSave);
    EXPECT_EQ(ReadBytes(tagFile), before);
}
