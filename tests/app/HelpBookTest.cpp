// F1 opens the help book at its index, and the program still ends normally afterwards, also
// when its main window is closed with the help window open; wx's own help reader finds a name and a
// page for every entry of the book's contents and index; Japanese paragraphs wrap at the window's
// edge.
#include "app/HelpBook.h"

#include "GuiRun.h"
#include "Screenshot.h"
#include "app/CommandIds.h"
#include "app/HelpLineBreaks.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/html/helpdata.h>
#include <wx/html/htmlwin.h>
#include <wx/translation.h>

namespace {

TEST(HelpBookTest, F1ShowsTheIndexAndTheProgramStillEnds) {
    ASSERT_TRUE(CHelpBook::Available()) << CHelpBook::BookPath();
    TempDir home;
    GuiRun run(home);
    EXPECT_TRUE(run.app().CommandInputsNow().helpAvailable);
    run.app().RunCommand(Cmd::HelpIndex);
    run.Settle();
    wxWindow* help = run.app().Help().Window();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->IsShown());
    SaveScreenshot(*help, "help-index");
    run.Exit();
    EXPECT_TRUE(run.app().SettingsWritten());
}

// The main loop runs while any top-level window is left: the help window goes with the main
// window, so that closing the main window ends the program.
TEST(HelpBookTest, ClosingTheMainWindowClosesTheHelpWindowToo) {
    TempDir home;
    GuiRun run(home);
    run.app().RunCommand(Cmd::HelpIndex);
    run.Settle();
    ASSERT_NE(run.app().Help().Window(), nullptr);
    ASSERT_TRUE(run.Close());
    run.WaitUntil("every top-level window to be gone", [] { return wxTopLevelWindows.empty(); });
    EXPECT_EQ(run.app().Help().Window(), nullptr);
}

void ExpectNamedEntries(const wxHtmlHelpDataItems& items, const char* what) {
    EXPECT_GT(items.size(), 1u) << what;
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_FALSE(items[i].name.empty()) << what << " entry " << i << " " << items[i].page;
        EXPECT_TRUE(items[i].page.EndsWith(".html")) << what << " entry " << i;
    }
}

TEST(HelpBookTest, EveryContentsAndIndexEntryHasANameAndAPage) {
    TempDir home;
    GuiRun run(home);
    wxHtmlHelpData book;
    ASSERT_TRUE(book.AddBook(wxString::FromUTF8(CHelpBook::BookPath())));
    ExpectNamedEntries(book.GetContentsArray(), "contents");
    ExpectNamedEntries(book.GetIndexArray(), "index");
    EXPECT_EQ(book.GetBookRecArray()[0].GetTitle(), wxString::FromUTF8("Zolvane ヘルプ"));
    bool found = false;
    for (size_t i = 0; i < book.GetIndexArray().size(); ++i)
        found |= book.GetIndexArray()[i].name == wxString::FromUTF8("自動タグファイル");
    EXPECT_TRUE(found);
}

TEST(HelpBookTest, JapaneseParagraphsWrapAtTheWindowEdge) {
    TempDir home;
    GuiRun run(home);
    InstallJapaneseLineBreaks();
    auto* page = new wxHtmlWindow(&run.frame(), wxID_ANY, wxDefaultPosition, wxSize(240, 400));
    ASSERT_TRUE(page->LoadFile(
        wxFileName(wxFileName(wxString::FromUTF8(CHelpBook::BookPath())).GetPath(), "index.html")));
    run.Settle();
    // An unbroken paragraph would make the page wider than the window.
    EXPECT_LE(page->GetInternalRepresentation()->GetWidth(), page->GetClientSize().GetWidth());
    EXPECT_GT(page->GetInternalRepresentation()->GetHeight(), 240);
}

TEST(HelpBookTest, TheHelpWindowSpeaksTheUsersLanguage) {
    ScopedEnv language("LANGUAGE", "ja");
    TempDir home;
    GuiRun run(home);
    EXPECT_EQ(wxGetTranslation("Contents"), wxString::FromUTF8("目次"));
}

TEST(HelpLineBreaks, EachJapaneseCharacterBecomesABreakableWord) {
    const std::pair<const char*, const char*> cases[] = {
        {"あい", "<JWORD>あ</JWORD><JWORD>い</JWORD>"},
        {"ab cd", "ab cd"},
        {"字abc", "<JWORD>字</JWORD>abc"},
        // punctuation stays with its character: no line starts with 」 or ends with 「
        {"「あ」。い", "<JWORD>「あ」。</JWORD><JWORD>い</JWORD>"},
        {"<a title=\"題\">字</a>", "<a title=\"題\"><JWORD>字</JWORD></a>"}, // tags untouched
        {"<TITLE>題</TITLE>字", "<TITLE>題</TITLE><JWORD>字</JWORD>"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(WithJapaneseLineBreaks(wxString::FromUTF8(in)).utf8_string(), out) << in;
}

} // namespace
