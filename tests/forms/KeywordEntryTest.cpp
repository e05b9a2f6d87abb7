/*
 * Tests editing the registered keywords and the search keyword together, from the rules and list
 * up to the form. The rules check an edit and change a CMetaStrArray, KeywordList shows and
 * reorders it, and KeywordEntryForm holds a working store and keyword until Confirm writes both
 * back. The fixture provides two entries, of which red refers to fruit, so references and cycles
 * can be tried. Refusals appear as boxes in the fake ports.
 */
#include "core/keyword/MetaCharSet.h"
#include "core/text/StringTable.h"
#include "forms/KeywordEntryForm.h"
#include "forms/KeywordEntryRules.h"
#include "forms/KeywordList.h"
#include "platform/ProfileFile.h"
#include "settings/Options.h"
#include "support/FakePorts.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

std::string Text(const CDString& text) {
    return text.c_str();
}

class KeywordEntryTest : public ::testing::Test {
protected:
    KeywordEntryTest() : options(CProfileFile::Open(dir.str() + "/zolvane.INI")) {
        // The options are installed before the store is created, and the previous ones are kept
        // for the destructor. The file must also be written first, because the store reads its
        // entries when it is constructed.
        previousOptions = InstallOptions(&options);
        dir.Write("METASTR.INI", "[MetaString]\nfruit=apple || pear\nred=[[fruit]] && cherry\n");
        store.emplace(Path());
    }
    ~KeywordEntryTest() override {
        // The store writes its file when it goes, so it is dropped while the folder and the test's
        // options still exist. The previous options are put back before the options member is
        // destroyed, so the installed pointer never outlives it.
        store.reset();
        InstallOptions(previousOptions);
    }

    std::string Path() const { return (dir.path() / "METASTR.INI").string(); }
    std::vector<std::string> Names(const CMetaStrArray& s) const {
        std::vector<std::string> names;
        for (const CMetaStrEntry& entry : s.entries)
            names.push_back(entry.name.c_str());
        return names;
    }
    // The texts of the boxes shown since the last call.
    std::vector<std::string> Boxes() {
        std::vector<std::string> texts;
        for (const ShownBox& box : ports.boxes)
            texts.push_back(box.text);
        // Clearing here lets a test check one step at a time, without boxes from earlier steps.
        ports.boxes.clear();
        return texts;
    }

    TempDir dir;
    FakePorts ports;
    COptions options;
    COptions* previousOptions;
    std::optional<CMetaStrArray> store;
};

TEST_F(KeywordEntryTest, ListShowsNameEqualsContentAndClampsTheSelection) {
    KeywordList list;
    list.Attach(*store);
    EXPECT_EQ(list.Selected(), 0);
    std::vector<CDString> lines = list.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Text(lines[0]), "fruit = apple || pear");
    EXPECT_EQ(Text(lines[1]), "red = [[fruit]] && cherry");
    // Index 7 is past the end of two entries, so the selection falls back to the last one, index
    // 1.
    list.Attach(*store, 7);
    EXPECT_EQ(list.Selected(), 1);
    EXPECT_TRUE(list.CanChange());
    EXPECT_TRUE(list.CanMoveUp());
    EXPECT_FALSE(list.CanMoveDown());
    // The list edits the attached store itself, so the new order shows up in the store's names as
    // well.
    list.MoveUp();
    EXPECT_EQ(list.Selected(), 0);
    EXPECT_EQ(Names(*store), (std::vector<std::string>{"red", "fruit"}));
}

// Insert puts the entry at the index, while Add appends it and moves the index from 0 to 3.
// Deleting that last entry moves the index to 2.
TEST_F(KeywordEntryTest, AddInsertChangeAndDeleteKeepTheSelectionOnTheEntry) {
    CMetaStrArray& s = *store;
    int index = 0;
    ASSERT_TRUE(KeywordEntryRules::Insert(s, "first", "one", index));
    EXPECT_EQ(index, 0);
    ASSERT_TRUE(KeywordEntryRules::Add(s, "last", "[[red]] || two", index));
    EXPECT_EQ(index, 3);
    EXPECT_EQ(Names(s), (std::vector<std::string>{"first", "fruit", "red", "last"}));
    ASSERT_TRUE(KeywordEntryRules::Change(s, "fruit", "plum", 1)); // its own name is allowed
    EXPECT_EQ(Text(s.entries[1].content), "plum");
    // The carriage return and the line feed each become a space, which explains the two spaces in
    // the result.
    ASSERT_TRUE(KeywordEntryRules::Change(s, "fruit", "plum ||\r\npeach", 1));
    EXPECT_EQ(Text(s.entries[1].content), "plum ||  peach"); // one line of METASTR.INI
    index = 3;
    ASSERT_TRUE(KeywordEntryRules::Delete(s, index));
    EXPECT_EQ(index, 2);
    EXPECT_TRUE(Boxes().empty());

    // Delete keeps the index valid after each removal, so the loop can pass it on until the empty
    // list leaves -1.
    while (!s.entries.empty())
        KeywordEntryRules::Delete(s, index);
    EXPECT_EQ(index, -1);
    KeywordList list;
    list.Attach(s, index);
    EXPECT_FALSE(list.CanChange() || list.CanMoveUp() || list.CanMoveDown());
}

// A name must be unique apart from the entry being changed, and the content must be non-empty and
// expand fully. Pointing fruit at red would close a circle, since red already contains [[fruit]].
// The last case checks the reference against the new name: after the renaming no entry called
// fruit is left.
TEST_F(KeywordEntryTest, RefusalsShowTheirMessageAndLeaveTheStore) {
    struct Case {
        const char* name;
        const char* content;
        int change; // -1: a new entry
        int message;
    };
    const Case cases[] = {
        {"red", "x", -1, IDS_ENTRY_NAME_TAKEN},
        {"fruit", "x", 1, IDS_ENTRY_NAME_TAKEN}, // renaming "red" to "fruit"
        {"new", "", -1, IDS_ENTER_KEYWORD},
        {"new", "[[nothing]]", -1, IDS_KEYWORD_UNEXPANDABLE},
        {"new", "[[new]]", -1, IDS_KEYWORD_UNEXPANDABLE},
        {"fruit", "[[red]]", 0, IDS_KEYWORD_UNEXPANDABLE},    // red already leads to fruit
        {"fruit2", "[[fruit]]", 0, IDS_KEYWORD_UNEXPANDABLE}, // fruit is gone once renamed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.content);
        int index = 0;
        bool taken = c.change < 0 ? KeywordEntryRules::Add(*store, c.name, c.content, index)
                                  : KeywordEntryRules::Change(*store, c.name, c.content, c.change);
        EXPECT_FALSE(taken);
        EXPECT_EQ(Boxes(), std::vector<std::string>{LoadStringText(c.message)});
        EXPECT_EQ(Names(*store), (std::vector<std::string>{"fruit", "red"}));
        EXPECT_EQ(Text(store->entries[0].content), "apple || pear");
    }
}

TEST_F(KeywordEntryTest, ConfirmWritesBackAndCancelLeavesStoreKeywordAndFileAlone) {
    const std::string before = ReadBytes(Path());
    // The cancelled round goes first, so it can be compared with the untouched file, and the
    // confirmed round then starts from the same two entries.
    for (bool confirm : {false, true}) {
        CDString keyword = "kiwi";
        {
            // The inner scope ends the form before the store it was given is reset below.
            KeywordEntryForm form(keyword, *store, false);
            int index = 0;
            ASSERT_TRUE(
                KeywordEntryRules::Add(form.WorkingStore(), "green", "kiwi || lime", index));
            KeywordList list;
            list.Attach(form.WorkingStore(), 0);
            // This swaps fruit and red in the working store, which is why the confirmed file lists
            // red first.
            list.MoveDown();
            FieldText field = form.LoadKeyword();
            // Loading selects the whole keyword, and inserting would replace it. A caret at the
            // end makes the reference follow the text: kiwi[[green]].
            field.from = field.to = field.Length();
            InsertReference(field, "green", options.metaChars);
            ASSERT_TRUE(form.StoreKeyword(field.text));
            if (confirm)
                form.Confirm();
        }
        store.reset(); // the program's exit writes the file
        store.emplace(Path());
        if (!confirm) {
            EXPECT_EQ(Text(keyword), "kiwi");
            EXPECT_EQ(ReadBytes(Path()), before);
            continue;
        }
        EXPECT_EQ(Text(keyword), "kiwi[[green]]");
        EXPECT_EQ(Names(*store), (std::vector<std::string>{"red", "fruit", "green"}));
        EXPECT_EQ(
            ReadBytes(Path()),
            "[MetaString]\nred=[[fruit]] && cherry\nfruit=apple || pear\ngreen=kiwi || lime\n");
    }
}

// This limit is 256 bytes, although the message says characters. 128 two-byte characters and one
// "a" are only 129 characters but 257 bytes, so they are refused. The refused text is not kept,
// and Confirm writes the 256 letters accepted before.
TEST_F(KeywordEntryTest, AKeywordOverTheLimitKeepsTheUserOnThePage) {
    CDString keyword = "old";
    KeywordEntryForm form(keyword, *store, false);
    EXPECT_TRUE(form.StoreKeyword(std::string(256, 'a').c_str()));
    EXPECT_TRUE(Boxes().empty());
    std::string wide; // 129 characters in 257 bytes
    for (int i = 0; i < 128; ++i)
        wide += "\x82\xA0";
    EXPECT_FALSE(form.StoreKeyword((wide + "a").c_str()));
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Please enter no more than 256 characters."});
    form.Confirm();
    EXPECT_EQ(keyword.GetLength(), 256);
}

TEST_F(KeywordEntryTest, ReferenceReplacesTheSelectionThenSelectsAll) {
    options.metaChars.SetText(CMetaCharSet::mcBlockOpen, "{");
    options.metaChars.SetText(CMetaCharSet::mcBlockClose, "}");
    // Positions 4 to 6 cover "&&", so the reference takes its place and the spaces around it stay.
    FieldText field{"abc && xyz", 4, 6};
    InsertReference(field, "fruit", options.metaChars);
    EXPECT_EQ(Text(field.text), "abc {{fruit}} xyz");
    EXPECT_TRUE(field.AllSelected());
}

// With the switch off a press changes nothing, so the same field can be used for the second press.
// After an insertion the caret stands behind the new text: " && " has four characters, which moves
// it from 1 to 5.
TEST_F(KeywordEntryTest, InputHelperButtonsInsertOnlyWithTheSwitch) {
    struct Case {
        int button;
        const char* inserted;
    };
    const Case cases[] = {
        {387, "?"},   {388, "*"},   {389, " && "}, {390, " || "}, {391, " % "},
        {392, " ! "}, {393, " ( "}, {394, " ) "},  {395, "\\"},   {396, "["},
        {397, "]"},   {398, "|"},   {399, "^"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InputHelper::HelpTextId(c.button), c.button + 213);
        FieldText field{"ab", 1, 1};
        InputHelper::PressButton(c.button, false, field, options.metaChars);
        EXPECT_EQ(Text(field.text), "ab");
        InputHelper::PressButton(c.button, true, field, options.metaChars);
        EXPECT_EQ(Text(field.text), std::string("a") + c.inserted + "b");
        EXPECT_EQ(field.from, 1 + static_cast<int>(std::string(c.inserted).size()));
        EXPECT_EQ(field.to, field.from);
    }
}

TEST_F(KeywordEntryTest, TheSwitchTurnsAWholeSelectionIntoACaretAtTheEnd) {
    // The two kanji take four bytes, so the text has eight bytes but six characters. Field
    // positions count characters, hence the caret at 6.
    CDString keyword = "\x8C\x9F\x8D\xF5 abc"; // 検索 abc: six characters
    KeywordEntryForm form(keyword, *store, false);
    FieldText field = form.LoadKeyword();
    EXPECT_TRUE(field.AllSelected());
    // Without this step the next button press would replace the whole keyword. A partial
    // selection, such as 1 to 2 below, is left as it is, so a button can still replace that part.
    InputHelper::SwitchClicked(field);
    EXPECT_EQ(field.from, 6);
    EXPECT_EQ(field.to, 6);
    InputHelper::PressButton(389, true, field, options.metaChars);
    EXPECT_EQ(Text(field.text), "\x8C\x9F\x8D\xF5 abc && ");

    FieldText part{"abc", 1, 2};
    InputHelper::SwitchClicked(part);
    EXPECT_EQ(part.from, 1);
    EXPECT_EQ(part.to, 2);
}

} // namespace
