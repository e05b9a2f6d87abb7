/*
 * Checks how the find settings pass from the settings file into the dialog fields, through
 * PrepareSpec and AddHistory, and back out. PrepareSpec turns the fields into the prepared search
 * and may refuse; AddHistory then puts the confirmed texts first in their histories, so the tests
 * call the two in that order. Further tests cover the binary tag record and what happens when the
 * settings file cannot be written. Each test works in a temporary folder of its own, so no
 * settings carry over between tests.
 */
#include "search/FindSpec.h"

#include "core/keyword/KeywordReferences.h"
#include "core/keyword/OuterExpr.h"
#include "core/text/CDStream.h"
#include "core/text/StringTable.h"
#include "files/FolderUtil.h"
#include "platform/ProfileFile.h"
#include "support/FakePorts.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class FindSpecTest : public ::testing::Test {
protected:
    // A settings file holding `section` as the FindDlg section.
    CProfileFile& Settings(const std::string& section) {
        fs::path file = dir.Write("zolvane.INI", "[FindDlg]\n" + section);
        return CProfileFile::Open(file.string());
    }
    // The steps of confirming the dialog, in the order the code needs. A failed ASSERT leaves only
    // this helper: AddHistory is skipped, but the calling test goes on.
    void Confirm(FindSpec& find, const char* keyword) {
        find.strKeyword = keyword;
        ASSERT_EQ(find.PrepareSpec(), 1);
        find.AddHistory();
    }
    // Counts filled slots wherever they stand, so the count alone does not show a gap. Tests that
    // care about order also compare single slots.
    static int Used(const FindSpec::History& history) {
        int n = 0;
        for (const CDString& entry : history)
            n += entry.IsEmpty() ? 0 : 1;
        return n;
    }

    TempDir dir;
    FakePorts ports;
};

// Str3 and File7 are the first non-empty entries of their lists, so both land in slot 0. The entry
// in slot 0 also becomes the current field.
TEST_F(FindSpecTest, HistoryGapsCloseUpOnLoading) {
    FindSpec find(Settings("Str0=\nStr3=later\nFile7=*.c\n"));
    EXPECT_STREQ(find.keywordHistory[0], "later");
    EXPECT_STREQ(find.strKeyword, "later");
    EXPECT_STREQ(find.fileTypeHistory[0], "*.c");
    EXPECT_EQ(Used(find.keywordHistory), 1);
    EXPECT_EQ(Used(find.fileTypeHistory), 1);
}

// A history saved and read back is the history written: keys numbered above the saved
// entries go, whatever gaps the file had.
TEST_F(FindSpecTest, ASavedHistoryReadsBackAsWritten) {
    // The gaps close to kw1, kw3, kw9 in slots 0 to 2, so saving writes Str0 to Str2 and has to
    // remove Str3 and STR9. STR9 shows that key names are matched without regard to case; Strange
    // begins with Str but has no number, so it is not a history key and must survive.
    CProfileFile& profile =
        Settings("Str0=\nStr1=kw1\nStr3=kw3\nSTR9=kw9\nStrange=kept\nFile5=*.c\n");
    FindSpec find(profile);
    ASSERT_EQ(Used(find.keywordHistory), 3);
    find.SaveProfile();
    // Reads the section again while the first object still lives, so the comparison is between
    // what was saved and what is in memory.
    FindSpec again(profile);
    for (int i = 0; i < FindSpec::nHistory; ++i) {
        EXPECT_STREQ(again.keywordHistory[i], find.keywordHistory[i]) << i;
        EXPECT_STREQ(again.fileTypeHistory[i], find.fileTypeHistory[i]) << i;
    }
    std::vector<std::string> keys = profile.GetKeys("FindDlg");
    for (const char* gone : {"Str3", "STR9", "File5"})
        EXPECT_EQ(std::count(keys.begin(), keys.end(), gone), 0) << gone;
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "Str2"), 1);
    EXPECT_EQ(profile.GetString("FindDlg", "Strange"), "kept");

    // The count stays at three below because kw1 is already in the history, and confirming it
    // again must not add a second copy.
    again.strKeyword = "kw1"; // moves to the front: one entry stands once
    ASSERT_EQ(again.PrepareSpec(), 1);
    again.AddHistory();
    again.SaveProfile();
    FindSpec third(profile);
    EXPECT_EQ(Used(third.keywordHistory), 3);
    EXPECT_STREQ(third.keywordHistory[0], "kw1");
}

// The first entry of each history fills its field. Only the file types are folded to lower case,
// because the case of a path can matter to the file system and that of a keyword to the user.
TEST_F(FindSpecTest, FileTypesLoadInLowerCaseWhileKeywordsAndPathsKeepTheirCase) {
    FindSpec find(Settings("Str0=MixedCase\nFile0=*.TXT;*.H\nPath0=/Data/Docs/\n"));
    EXPECT_STREQ(find.strKeyword, "MixedCase");
    EXPECT_STREQ(find.strFileType, "*.txt;*.h");
    EXPECT_STREQ(find.strArea, "/Data/Docs/");
}

// Without a stored path the area falls back to the current folder, closed with a slash, and that
// folder also takes slot 0 of the area history. The mask of 24 stands for documents and other
// files.
TEST_F(FindSpecTest, EmptySectionGivesDefaultsAndTheCurrentFolderAsArea) {
    FindSpec find(Settings(""));
    CDString expected = GetCurrentFolder();
    AddBackslash(expected);
    EXPECT_STREQ(find.strArea, expected);
    EXPECT_STREQ(find.areaHistory[0], expected);
    EXPECT_EQ(find.strArea.c_str()[find.strArea.GetLength() - 1], '/');
    EXPECT_STREQ(find.strKeyword, "");
    EXPECT_STREQ(find.strFileType, "*.txt");
    EXPECT_EQ(find.fSubDir, 1);
    EXPECT_EQ(find.fArc, 1);
    EXPECT_EQ(find.fMetaChars, 0);
    EXPECT_EQ(find.nMethodIndex, -1);
    EXPECT_EQ(find.fCountLines, 1);
    EXPECT_EQ(find.fLineText, 1);
    EXPECT_EQ(find.fileCond.GetClassMask(), 24);
}

// k5 leaves slot 5 and the five entries before it each move down one, so the count stays at six.
// Adding without removing the old entry would give seven.
TEST_F(FindSpecTest, ConfirmingAKnownKeywordMovesItToTheFront) {
    FindSpec find(Settings("Str0=k0\nStr1=k1\nStr2=k2\nStr3=k3\nStr4=k4\nStr5=k5\n"));
    Confirm(find, "k5");
    const char* expected[] = {"k5", "k0", "k1", "k2", "k3", "k4"};
    for (int i = 0; i < 6; ++i)
        EXPECT_STREQ(find.keywordHistory[i], expected[i]) << i;
    EXPECT_EQ(Used(find.keywordHistory), 6);
}

// The history has 21 slots. After k0 to k21 the newest stands in slot 0 and k1 in slot 20, and k0
// has dropped off the end.
TEST_F(FindSpecTest, TheTwentySecondKeywordDropsTheOldest) {
    FindSpec find(Settings(""));
    for (int i = 0; i < 22; ++i)
        Confirm(find, ("k" + std::to_string(i)).c_str());
    EXPECT_EQ(Used(find.keywordHistory), FindSpec::nHistory);
    EXPECT_STREQ(find.keywordHistory[0], "k21");
    EXPECT_STREQ(find.keywordHistory[20], "k1");
}

// An empty keyword is a valid search that only lists files: PrepareSpec accepts it and sets
// fNoKeyword, and AddHistory must not store the empty text in front of the old entry.
TEST_F(FindSpecTest, EmptyKeywordListsFilesAndLeavesTheHistory) {
    FindSpec find(Settings("Str0=old\n"));
    Confirm(find, "");
    EXPECT_EQ(find.fNoKeyword, 1);
    EXPECT_STREQ(find.keywordHistory[0], "old");
    EXPECT_EQ(Used(find.keywordHistory), 1);
}

// PrepareSpec writes the lower-case text back into strFileType as well as into preparedTypes.
// AddHistory runs afterwards and so stores the folded form, pushing *.doc to slot 1.
TEST_F(FindSpecTest, PrepareSpecLowerCasesFileTypesAndKeepsTheAreaCase) {
    FindSpec find(Settings("File0=*.doc\n"));
    find.strFileType = "*.TXT;*.Md";
    find.strArea = "/Work/Src/";
    Confirm(find, "x");
    EXPECT_EQ(find.fNoKeyword, 0);
    EXPECT_STREQ(find.preparedTypes.GetText(), "*.txt;*.md");
    EXPECT_STREQ(find.strFileType, "*.txt;*.md");
    EXPECT_STREQ(find.fileTypeHistory[0], "*.txt;*.md");
    EXPECT_STREQ(find.fileTypeHistory[1], "*.doc");
    EXPECT_STREQ(find.preparedArea.path, "/Work/Src/");
    EXPECT_STREQ(find.areaHistory[0], "/Work/Src/");
}

// The replacement goes into the field itself, so the history receives *.* and not an empty entry,
// which would read as a free slot.
TEST_F(FindSpecTest, EmptyFileTypeBecomesEverything) {
    FindSpec find(Settings(""));
    find.strFileType = "";
    Confirm(find, "x");
    EXPECT_STREQ(find.strFileType, "*.*");
    EXPECT_STREQ(find.fileTypeHistory[0], "*.*");
}

TEST_F(FindSpecTest, RefusedExpressionKeepsTheDialogOpenAndChangesNothing) {
    // Both are declared before find and so are destroyed after it, which matters because find is
    // handed them for its later calls.
    COuterExpr compiler;
    CNoKeywords keywords;
    FindSpec find(Settings(""));
    find.SetKeywordCompiler(compiler, keywords);
    find.fMetaChars = 1;
    find.strKeyword = "a b"; // two keywords without an operator
    find.strFileType = "*.C";
    EXPECT_EQ(find.PrepareSpec(), 0);
    ASSERT_EQ(ports.boxes.size(), 1u);
    EXPECT_EQ(ports.boxes[0].text, LoadStringText(613));
    // The prepared types are still empty although strFileType was set, so the keyword has to be
    // compiled before any prepared field is changed.
    EXPECT_STREQ(find.preparedTypes.GetText(), "");

    // The same object accepts a corrected expression, so a refusal leaves nothing behind that
    // blocks the next try. Only now is *.C taken over, as *.c.
    find.strKeyword = "a&&b";
    EXPECT_EQ(find.PrepareSpec(), 1);
    EXPECT_STREQ(find.preparedTypes.GetText(), "*.c");
}

TEST_F(FindSpecTest, EmptyExpressionIsNotCompiled) {
    FindSpec find(Settings(""));
    find.fMetaChars = 1; // no compiler set: it must not be asked
    find.strKeyword = "";
    EXPECT_EQ(find.PrepareSpec(), 1);
    EXPECT_EQ(find.fNoKeyword, 1);
}

TEST_F(FindSpecTest, TagRecordLayoutAndRoundTrip) {
    std::vector<unsigned char> bytes;
    {
        FindSpec find(Settings(""));
        find.strFileType = "*.c";
        find.strArea = "/x/";
        find.fSubDir = 0;
        find.fArc = 1;
        Confirm(find, "ab");
        CDStream ar(bytes, CDStream::store);
        find.Serialize(ar);
    }
    // Each text is a length byte followed by its characters: 2 for ab, 3 for *.c, 3 for /x/. The
    // last six bytes are three flags of two bytes each, low byte first; the final 1, 0 is fArc.
    // Stored records depend on this layout, so a change here makes old ones unreadable.
    std::vector<unsigned char> expected = {2,   'a', 'b', 3, '*', '.', 'c', 3, '/',
                                           'x', '/', 0,   0, 0,   0,   1,   0};
    EXPECT_EQ(bytes, expected);

    // A second, empty folder keeps the settings of the first object out of reach, so the values
    // checked below can only come from the record.
    TempDir other;
    FindSpec loaded(CProfileFile::Open(other.str() + "/zolvane.INI"));
    // Gives the load something to overwrite; a keyword left alone would show up as this text.
    loaded.strKeyword = "before";
    CDStream ar(bytes, CDStream::load);
    loaded.Serialize(ar);
    EXPECT_STREQ(loaded.strKeyword, "ab");
    EXPECT_STREQ(loaded.preparedTypes.GetText(), "*.c");
    EXPECT_STREQ(loaded.preparedArea.path, "/x/");
    EXPECT_EQ(loaded.fSubDir, 0);
    EXPECT_EQ(loaded.fNoKeyword, 0);
    EXPECT_EQ(loaded.fArc, 1);
    // Loading puts the record's texts first in the histories.
    EXPECT_STREQ(loaded.keywordHistory[0], "ab");
    EXPECT_STREQ(loaded.strFileType, "*.c");
    EXPECT_STREQ(loaded.fileTypeHistory[0], "*.c");
    EXPECT_STREQ(loaded.areaHistory[0], "/x/");
}

// The keyword and the file types are complete here and the area is missing. As the keyword still
// reads kept after the exception, Serialize must read the whole record before it assigns any
// field.
TEST_F(FindSpecTest, BrokenTagRecordLeavesTheSearchAlone) {
    std::vector<unsigned char> bytes = {2, 'a', 'b', 3, '*', '.', 'c'};
    FindSpec find(Settings("Str0=kept\n"));
    CDStream ar(bytes, CDStream::load);
    EXPECT_THROW(find.Serialize(ar), CDStreamException);
    EXPECT_STREQ(find.strKeyword, "kept");
    EXPECT_STREQ(find.preparedTypes.GetText(), "");
}

TEST_F(FindSpecTest, SavedSectionReloadsTheSameHistories) {
    // The file does not exist yet; the first object starts from the defaults and creates it.
    fs::path file = dir.path() / "zolvane.INI";
    {
        FindSpec find(CProfileFile::Open(file.string()));
        find.strArea = "/Area/";
        find.fSubDir = 0;
        Confirm(find, "one");
        Confirm(find, "two");
        // These two values are set after the last Confirm and nothing calls SaveProfile, yet they
        // are found again below. The section is therefore written when find goes out of scope,
        // which is why the inner block is needed.
        find.fMetaChars = 1;
        find.fileCond.fSysFile = 1;
    }
    FindSpec again(CProfileFile::Open(file.string()));
    EXPECT_STREQ(again.keywordHistory[0], "two");
    EXPECT_STREQ(again.keywordHistory[1], "one");
    EXPECT_STREQ(again.strArea, "/Area/");
    EXPECT_EQ(again.fSubDir, 0);
    EXPECT_EQ(again.fMetaChars, 1);
    // The defaults of 24 plus 1 for system files.
    EXPECT_EQ(again.fileCond.GetClassMask(), 25);
}

// The settings file sits below a plain file, so writes fail until the test removes it.
class BlockedSettingsTest : public FindSpecTest {
protected:
    class Ports : public FakePorts {
    public:
        int Show(const char* text, int type) override {
            // The hook runs before the box is recorded, so it receives the number of earlier
            // boxes: 0 for the first, 1 for the second. It also runs before the answer is given,
            // so what it changes on disk is in place for the retry.
            if (onShow)
                onShow(static_cast<int>(boxes.size()));
            return FakePorts::Show(text, type);
        }
        std::function<void(int)> onShow;
    };

    // The plain file stands where the settings file needs a folder. Once Unblock removes it, a
    // write can succeed, as the folder is then created along the way.
    BlockedSettingsTest() : blocker(dir.Write("blocked", "x")) {}
    CProfileFile& Profile() { return CProfileFile::Open((blocker / "zolvane.INI").string()); }
    void Unblock() { fs::remove(blocker); }
    std::string Saved() { return ReadBytes(blocker / "zolvane.INI"); }

    fs::path blocker;
    // Stands beside the inherited ports. The boxes of these tests arrive here, so answers and
    // checks must use boxPorts.
    Ports boxPorts;
};

// The blocker is still there at the first box, so the first Retry fails again. The second box
// removes it before its Retry is answered, and the third attempt succeeds. Both the first value
// and the later ones must then be in the file.
TEST_F(BlockedSettingsTest, RetryRepeatsTheFirstWriteUntilItSucceeds) {
    FindSpec find(Profile());
    find.strKeyword = "kw";
    find.AddHistory();
    boxPorts.answers = {BoxAnswer::Retry, BoxAnswer::Retry};
    boxPorts.onShow = [this](int shown) {
        if (shown == 1)
            Unblock();
    };
    find.SaveProfile();
    ASSERT_EQ(boxPorts.boxes.size(), 2u);
    EXPECT_EQ(boxPorts.boxes[0].text, LoadStringText(626));
    EXPECT_EQ(boxPorts.boxes[0].type, BoxType::AbortRetryIgnore | BoxType::IconExclamation);
    std::string saved = Saved();
    EXPECT_NE(saved.find("fSubDir=1"), std::string::npos);
    EXPECT_NE(saved.find("Str0=kw"), std::string::npos);
}

TEST_F(BlockedSettingsTest, AbortWritesNothingMore) {
    FindSpec find(Profile());
    boxPorts.answers = {BoxAnswer::Abort};
    // Writing becomes possible as soon as the box is shown, so the missing file proves that Abort
    // ended the saving and not that later writes failed too.
    boxPorts.onShow = [this](int) { Unblock(); };
    find.SaveProfile();
    EXPECT_EQ(boxPorts.boxes.size(), 1u);
    EXPECT_FALSE(fs::exists(blocker / "zolvane.INI"));
}

// fSubDir is the first value written, and its write is lost when the box is ignored. The blocker
// is gone by then, so the values after it, such as fArc, reach the file without another box.
TEST_F(BlockedSettingsTest, IgnoreGoesOnWithTheRest) {
    FindSpec find(Profile());
    boxPorts.answers = {BoxAnswer::Ignore};
    boxPorts.onShow = [this](int) { Unblock(); };
    find.SaveProfile();
    EXPECT_EQ(boxPorts.boxes.size(), 1u);
    std::string saved = Saved();
    EXPECT_EQ(saved.find("fSubDir"), std::string::npos);
    EXPECT_NE(saved.find("fArc=1"), std::string::npos);
}

} // namespace
