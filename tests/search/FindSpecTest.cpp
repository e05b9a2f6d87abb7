#include "search/FindSpec.h"

#include "core/CDArchive.h"
#include "core/KeywordReferences.h"
#include "core/OuterExpr.h"
#include "core/StringTable.h"
#include "files/FolderUtil.h"
#include "platform/ProfileFile.h"
#include "support/FakePorts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class FindSpecTest : public ::testing::Test {
protected:
    // A settings file holding `section` as the FindDlg section.
    CProfileFile& Settings(const std::string& section) {
        fs::path file = dir.Write("zolvane.INI", "[FindDlg]\n" + section);
        return CProfileFile::Open(file.string());
    }
    void Confirm(FindSpec& spec, const char* keyword) {
        spec.strKeyword = keyword;
        ASSERT_EQ(spec.PrepareSpec(), 1);
        spec.AddHistory();
    }
    static int Used(const FindSpec::History& history) {
        int n = 0;
        for (const CDString& entry : history)
            n += entry.IsEmpty() ? 0 : 1;
        return n;
    }

    TempDir dir;
    FakePorts ports;
};

TEST_F(FindSpecTest, HistoryGapsCloseUpOnLoading) {
    FindSpec spec(Settings("Str0=\nStr3=later\nFile7=*.c\n"));
    EXPECT_STREQ(spec.keywordHistory[0], "later");
    EXPECT_STREQ(spec.strKeyword, "later");
    EXPECT_STREQ(spec.fileTypeHistory[0], "*.c");
    EXPECT_EQ(Used(spec.keywordHistory), 1);
    EXPECT_EQ(Used(spec.fileTypeHistory), 1);
}

TEST_F(FindSpecTest, FileTypesLoadInLowerCaseWhileKeywordsAndPathsKeepTheirCase) {
    FindSpec spec(Settings("Str0=MixedCase\nFile0=*.TXT;*.H\nPath0=/Data/Docs/\n"));
    EXPECT_STREQ(spec.strKeyword, "MixedCase");
    EXPECT_STREQ(spec.strFileType, "*.txt;*.h");
    EXPECT_STREQ(spec.strArea, "/Data/Docs/");
}

TEST_F(FindSpecTest, EmptySectionGivesDefaultsAndTheCurrentFolderAsArea) {
    FindSpec spec(Settings(""));
    CDString expected = GetCurrentFolder();
    AddBackslash(expected);
    EXPECT_STREQ(spec.strArea, expected);
    EXPECT_STREQ(spec.areaHistory[0], expected);
    EXPECT_EQ(spec.strArea.c_str()[spec.strArea.GetLength() - 1], '/');
    EXPECT_STREQ(spec.strKeyword, "");
    EXPECT_STREQ(spec.strFileType, "*.txt");
    EXPECT_EQ(spec.fSubDir, 1);
    EXPECT_EQ(spec.fArc, 1);
    EXPECT_EQ(spec.fMetaChars, 0);
    EXPECT_EQ(spec.nMethodIndex, -1);
    EXPECT_EQ(spec.fCountLines, 1);
    EXPECT_EQ(spec.fLineText, 1);
    EXPECT_EQ(spec.fileCond.GetClassMask(), 24);
}

TEST_F(FindSpecTest, ConfirmingAKnownKeywordMovesItToTheFront) {
    FindSpec spec(Settings("Str0=k0\nStr1=k1\nStr2=k2\nStr3=k3\nStr4=k4\nStr5=k5\n"));
    Confirm(spec, "k5");
    const char* expected[] = {"k5", "k0", "k1", "k2", "k3", "k4"};
    for (int i = 0; i < 6; ++i)
        EXPECT_STREQ(spec.keywordHistory[i], expected[i]) << i;
    EXPECT_EQ(Used(spec.keywordHistory), 6);
}

TEST_F(FindSpecTest, TheTwentySecondKeywordDropsTheOldest) {
    FindSpec spec(Settings(""));
    for (int i = 0; i < 22; ++i)
        Confirm(spec, ("k" + std::to_string(i)).c_str());
    EXPECT_EQ(Used(spec.keywordHistory), FindSpec::nHistory);
    EXPECT_STREQ(spec.keywordHistory[0], "k21");
    EXPECT_STREQ(spec.keywordHistory[20], "k1");
}

TEST_F(FindSpecTest, EmptyKeywordListsFilesAndLeavesTheHistory) {
    FindSpec spec(Settings("Str0=old\n"));
    Confirm(spec, "");
    EXPECT_EQ(spec.fNoKeyword, 1);
    EXPECT_STREQ(spec.keywordHistory[0], "old");
    EXPECT_EQ(Used(spec.keywordHistory), 1);
}

TEST_F(FindSpecTest, PrepareSpecLowerCasesFileTypesAndKeepsTheAreaCase) {
    FindSpec spec(Settings("File0=*.doc\n"));
    spec.strFileType = "*.TXT;*.Md";
    spec.strArea = "/Work/Src/";
    Confirm(spec, "x");
    EXPECT_EQ(spec.fNoKeyword, 0);
    EXPECT_STREQ(spec.preparedTypes.GetText(), "*.txt;*.md");
    EXPECT_STREQ(spec.strFileType, "*.txt;*.md");
    EXPECT_STREQ(spec.fileTypeHistory[0], "*.txt;*.md");
    EXPECT_STREQ(spec.fileTypeHistory[1], "*.doc");
    EXPECT_STREQ(spec.preparedArea.path, "/Work/Src/");
    EXPECT_STREQ(spec.areaHistory[0], "/Work/Src/");
}

TEST_F(FindSpecTest, EmptyFileTypeBecomesEverything) {
    FindSpec spec(Settings(""));
    spec.strFileType = "";
    Confirm(spec, "x");
    EXPECT_STREQ(spec.strFileType, "*.*");
    EXPECT_STREQ(spec.fileTypeHistory[0], "*.*");
}

TEST_F(FindSpecTest, RefusedExpressionKeepsTheDialogOpenAndChangesNothing) {
    COuterExpr compiler;
    CNoKeywords keywords;
    FindSpec spec(Settings(""));
    spec.SetKeywordCompiler(compiler, keywords);
    spec.fMetaChars = 1;
    spec.strKeyword = "a b"; // two keywords without an operator
    spec.strFileType = "*.C";
    EXPECT_EQ(spec.PrepareSpec(), 0);
    ASSERT_EQ(ports.boxes.size(), 1u);
    EXPECT_EQ(ports.boxes[0].text, LoadStringText(613));
    EXPECT_STREQ(spec.preparedTypes.GetText(), "");

    spec.strKeyword = "a&&b";
    EXPECT_EQ(spec.PrepareSpec(), 1);
    EXPECT_STREQ(spec.preparedTypes.GetText(), "*.c");
}

TEST_F(FindSpecTest, EmptyExpressionIsNotCompiled) {
    FindSpec spec(Settings(""));
    spec.fMetaChars = 1; // no compiler set: it must not be asked
    spec.strKeyword = "";
    EXPECT_EQ(spec.PrepareSpec(), 1);
    EXPECT_EQ(spec.fNoKeyword, 1);
}

TEST_F(FindSpecTest, TagRecordLayoutAndRoundTrip) {
    std::vector<unsigned char> bytes;
    {
        FindSpec spec(Settings(""));
        spec.strFileType = "*.c";
        spec.strArea = "/x/";
        spec.fSubDir = 0;
        spec.fArc = 1;
        Confirm(spec, "ab");
        CDArchive ar(bytes, CDArchive::store);
        spec.Serialize(ar);
    }
    std::vector<unsigned char> expected = {2, 'a', 'b', 3, '*', '.', 'c', 3, '/', 'x', '/', 0, 0, 0, 0, 1, 0};
    EXPECT_EQ(bytes, expected);

    TempDir other;
    FindSpec loaded(CProfileFile::Open(other.str() + "/zolvane.INI"));
    loaded.strKeyword = "before";
    CDArchive ar(bytes, CDArchive::load);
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

TEST_F(FindSpecTest, BrokenTagRecordLeavesTheSpecificationAlone) {
    std::vector<unsigned char> bytes = {2, 'a', 'b', 3, '*', '.', 'c'};
    FindSpec spec(Settings("Str0=kept\n"));
    CDArchive ar(bytes, CDArchive::load);
    EXPECT_THROW(spec.Serialize(ar), CDArchiveException);
    EXPECT_STREQ(spec.strKeyword, "kept");
    EXPECT_STREQ(spec.preparedTypes.GetText(), "");
}

TEST_F(FindSpecTest, SavedSectionReloadsTheSameHistories) {
    fs::path file = dir.path() / "zolvane.INI";
    {
        FindSpec spec(CProfileFile::Open(file.string()));
        spec.strArea = "/Area/";
        spec.fSubDir = 0;
        Confirm(spec, "one");
        Confirm(spec, "two");
        spec.fMetaChars = 1;
        spec.fileCond.fSysFile = 1;
    }
    FindSpec again(CProfileFile::Open(file.string()));
    EXPECT_STREQ(again.keywordHistory[0], "two");
    EXPECT_STREQ(again.keywordHistory[1], "one");
    EXPECT_STREQ(again.strArea, "/Area/");
    EXPECT_EQ(again.fSubDir, 0);
    EXPECT_EQ(again.fMetaChars, 1);
    EXPECT_EQ(again.fileCond.GetClassMask(), 25);
}

// The settings file sits below a plain file, so writes fail until the test removes it.
class BlockedSettingsTest : public FindSpecTest {
protected:
    class Ports : public FakePorts {
    public:
        int Show(const char* text, int type) override {
            if (onShow)
                onShow(static_cast<int>(boxes.size()));
            return FakePorts::Show(text, type);
        }
        std::function<void(int)> onShow;
    };

    BlockedSettingsTest() : blocker(dir.Write("blocked", "x")) {}
    CProfileFile& Profile() { return CProfileFile::Open((blocker / "zolvane.INI").string()); }
    void Unblock() { fs::remove(blocker); }
    std::string Saved() { return ReadAll(blocker / "zolvane.INI"); }

    fs::path blocker;
    Ports boxPorts;
};

TEST_F(BlockedSettingsTest, RetryRepeatsTheFirstWriteUntilItSucceeds) {
    FindSpec spec(Profile());
    spec.strKeyword = "kw";
    spec.AddHistory();
    boxPorts.answers = {BoxAnswer::Retry, BoxAnswer::Retry};
    boxPorts.onShow = [this](int shown) {
        if (shown == 1)
            Unblock();
    };
    spec.SaveProfile();
    ASSERT_EQ(boxPorts.boxes.size(), 2u);
    EXPECT_EQ(boxPorts.boxes[0].text, LoadStringText(626));
    EXPECT_EQ(boxPorts.boxes[0].type, BoxType::AbortRetryIgnore | BoxType::IconExclamation);
    std::string saved = Saved();
    EXPECT_NE(saved.find("fSubDir=1"), std::string::npos);
    EXPECT_NE(saved.find("Str0=kw"), std::string::npos);
}

TEST_F(BlockedSettingsTest, AbortWritesNothingMore) {
    FindSpec spec(Profile());
    boxPorts.answers = {BoxAnswer::Abort};
    boxPorts.onShow = [this](int) { Unblock(); };
    spec.SaveProfile();
    EXPECT_EQ(boxPorts.boxes.size(), 1u);
    EXPECT_FALSE(fs::exists(blocker / "zolvane.INI"));
}

TEST_F(BlockedSettingsTest, IgnoreGoesOnWithTheRest) {
    FindSpec spec(Profile());
    boxPorts.answers = {BoxAnswer::Ignore};
    boxPorts.onShow = [this](int) { Unblock(); };
    spec.SaveProfile();
    EXPECT_EQ(boxPorts.boxes.size(), 1u);
    std::string saved = Saved();
    EXPECT_EQ(saved.find("fSubDir"), std::string::npos);
    EXPECT_NE(saved.find("fArc=1"), std::string::npos);
}

} // namespace
