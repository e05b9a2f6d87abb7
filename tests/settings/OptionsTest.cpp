/*
 * Checks how COptions reads its settings from an INI file, replaces values out of range, and
 * writes them back. The fixture points the environment at folders inside a TempDir, so reading and
 * saving work on the test's own file. Most tests put raw bytes there with Store(), build a
 * COptions, which reads them as it is constructed, and compare its fields, or the file's bytes
 * after SaveProfile(). The COptions objects share the one SettingsProfile(), so a later test step
 * sees what an earlier one saved. Escaped bytes in the strings are CP932.
 */
#include "settings/Options.h"

#include "core/match/SearchMethod.h"
#include "platform/ProfileFile.h"
#include "platform/ProgramFolders.h"
#include "support/FakePorts.h"
#include "support/FileBytes.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

// A settings folder and a temporary folder of the test's own; the screen is 1024 x 768.
class OptionsTest : public ::testing::Test {
protected:
    OptionsTest()
        : settings((dir.path() / "settings").string()), temp((dir.path() / "tmp").string()),
          home("ZOLVANE_HOME", settings), tmpdir("TMPDIR", temp) {
        // The settings folder is left uncreated on purpose: the defaults test checks that reading
        // does not make it, and the saving test that SaveProfile() does.
        std::filesystem::create_directories(temp);
    }
    std::filesystem::path File() const { return settings + "/zolvane.INI"; }
    // Replaces the whole settings file. Binary mode lets CP932 and stray bytes reach the disk
    // unchanged, and the unnamed stream closes at the end of its statement, so a COptions built
    // next finds the full content.
    void Store(const std::string& bytes) const {
        std::filesystem::create_directories(settings);
        std::filesystem::remove(File());
        std::ofstream(File(), std::ios::binary) << bytes;
    }

    // Members are initialised in the order they are declared here: the two paths need dir, and the
    // environment variables need the paths. Reordering these lines would break the constructor.
    TempDir dir;
    std::string settings, temp;
    ScopedEnv home, tmpdir;
    FakePorts ports;
};

// The editor jump switches a fresh settings file gets.
const std::vector<CDString> kDefaultExeParams{"HIDEMARU.EXE /J", "gedit +", "pluma +", "geany +",
                                              "kate --line=",    "emacs +", "gvim +",  "vim +"};

// The meta character keys as a save of the defaults writes them. The doubled backslash is one
// character in the file, so MetaChar8 holds a single '\'.
const char kDefaultMetaChars[] =
    "MetaChar0=?\nMetaChar1=*\nMetaChar2=&&\nMetaChar3=||\nMetaChar4=%\n"
    "MetaChar5=!\nMetaChar6=(\nMetaChar7=)\nMetaChar8=\\\nMetaChar9=[\n"
    "MetaChar10=]\nMetaChar11=|\nMetaChar12=^\n";

TEST_F(OptionsTest, EmptySettingsFolderGivesTheDefaults) {
    COptions o;
    // Compares addresses: the record must refer to the shared profile, not hold a copy of it.
    EXPECT_EQ(&o.GetProfile(), &SettingsProfile());
    // Grouping the fields in vectors makes a failure print the whole group at once.
    EXPECT_EQ((std::vector<int>{o.fSound, o.fToTopWin, o.fIcon, o.fMetaHelp, o.fNoErrDsp}),
              (std::vector<int>{1, 1, 0, 1, 1}));
    EXPECT_EQ(o.iReadSize, 102400);
    EXPECT_EQ(o.FindFileEnt,
              (std::vector<CDString>{"*.txt;*.ini", "*.wri;*.doc", "*.h;*.c;*.cpp"}));
    EXPECT_EQ(o.ExeParam, kDefaultExeParams);
    EXPECT_TRUE(o.Editer.IsEmpty());
    EXPECT_EQ((std::vector<int>{o.fDir, o.fFile, o.OptDispNum, o.fDispDoc, o.iMaxLineText,
                                o.iMaxLines, o.fDragServer, o.fDefTagAuto}),
              (std::vector<int>{1, 1, 1, 1, 128, 5000, 1, 1}));
    // The default position centres the default size on the fake screen: (1024 - 520) / 2 = 252 and
    // (768 - 400) / 2 = 184.
    EXPECT_EQ((std::vector<int>{o.fAlwaysTop, o.left, o.top, o.width, o.hight}),
              (std::vector<int>{0, 252, 184, 520, 400}));
    EXPECT_EQ((std::vector<int>{o.fFTLha, o.fFTZip, o.optFTRemain, o.optEncoding}),
              (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ((std::vector<int>{o.iFTMaxMBytes, o.iFTMaxMembers, o.iFTMaxNestedMembers}),
              (std::vector<int>{4096, 100000, 10000}));
    EXPECT_STREQ(o.strFTWorkPath, temp.c_str()); // the temporary folder, without a trailing '/'
    EXPECT_EQ(o.metaChars.GetKind(CMetaCharSet::mcAnd), 1);
    EXPECT_STREQ(o.metaChars.GetText(CMetaCharSet::mcOr), "||");
    // The temporary name that found the folder is not left behind.
    EXPECT_TRUE(std::filesystem::is_empty(temp));

    CSearchMethodList methods(SettingsProfile());
    // The third literal is split after \x01 because a hex escape takes in every hex digit that
    // follows, so the 1s would otherwise become part of it.
    EXPECT_EQ(methods.attrs, (std::vector<CDString>{"110000000", "111001010",
                                                    "111001010\x01"
                                                    "1111"}));
    EXPECT_FALSE(std::filesystem::exists(settings)); // reading creates nothing
}

TEST_F(OptionsTest, SavingTheDefaultsWritesTheKeysInOrder) {
    COptions o;
    ASSERT_TRUE(o.SaveProfile());
    // The comparison covers the whole file, so a new key or a changed order has to be entered here
    // too. iReadSize is held in bytes but stored in units of 1024, which turns 102400 into 100.
    // Each numbered list ends with one empty entry, the mark at which reading stops.
    EXPECT_EQ(ReadBytes(File()),
              "[FindOption]\n"
              "fSound=1\nfToTopWin=1\nfIcon=0\nfMetaHelp=1\nfNoErrDsp=1\niReadSize=100\n"
              "FindFileEnt0=*.txt;*.ini\nFindFileEnt1=*.wri;*.doc\nFindFileEnt2=*.h;*.c;*.cpp\n"
              "FindFileEnt3=\n"
              "ExeParam0=HIDEMARU.EXE /J\nExeParam1=gedit +\nExeParam2=pluma +\n"
              "ExeParam3=geany +\nExeParam4=kate --line=\nExeParam5=emacs +\n"
              "ExeParam6=gvim +\nExeParam7=vim +\nExeParam8=\n"
              "Editer=\nfDir=1\nfFile=1\nOptDispNum=1\nfDispDoc=1\nfDragServer=1\n"
              "iMaxLines=5000\nfDefTagAuto=1\nfFTLha=1\nfFTZip=1\noptFTRemain=0\noptEncoding=0\n"
              "iThreads=0\niFTMaxMBytes=4096\niFTMaxMembers=100000\niFTMaxNestedMembers=10000\n"
              "strFTWorkPath=" +
                  temp + "\n" + kDefaultMetaChars +
                  "[General]\n"
                  "fAlwaysTop=0\nleft=252\ntop=184\nwidth=520\nhight=400\n");
}

// Several rows pair the last accepted value with the first refused one. A stored iReadSize of 500
// gives 500 * 1024 = 512000, while 501 falls back to the default 102400. A left of 1023 still lies
// on the 1024 wide screen and is kept, 1024 gives 252, and negative positions stay as they are.
// Text that is no number reads as 0, not as the default 1 of fSound.
TEST_F(OptionsTest, StoredValuesAndTheirCorrections) {
    struct Case {
        const char* lines; // in section FindOption, or General where the key lives there
        const char* section;
        // A pointer to member lets one loop check a different int field in each row.
        int COptions::*field;
        int expected;
    } cases[] = {
        {"iReadSize=500", "FindOption", &COptions::iReadSize, 512000},
        {"iReadSize=1", "FindOption", &COptions::iReadSize, 1024},
        {"iReadSize=501", "FindOption", &COptions::iReadSize, 102400},
        {"iReadSize=0", "FindOption", &COptions::iReadSize, 102400},
        {"iReadSize=-3", "FindOption", &COptions::iReadSize, 102400},
        {"iReadSize=99999999", "FindOption", &COptions::iReadSize, 102400},
        {"OptDispNum=0", "FindOption", &COptions::OptDispNum, 1},
        {"OptDispNum=2", "FindOption", &COptions::OptDispNum, 2},
        {"OptDispNum=3", "FindOption", &COptions::OptDispNum, 1},
        {"optEncoding=1", "FindOption", &COptions::optEncoding, 1},
        {"optEncoding=5", "FindOption", &COptions::optEncoding, 5},
        {"optEncoding=6", "FindOption", &COptions::optEncoding, 0},
        {"optEncoding=-1", "FindOption", &COptions::optEncoding, 0},
        {"iThreads=1", "FindOption", &COptions::iThreads, 1},
        {"iThreads=256", "FindOption", &COptions::iThreads, 256},
        {"iThreads=257", "FindOption", &COptions::iThreads, 0},
        {"iThreads=-2", "FindOption", &COptions::iThreads, 0},
        {"iMaxLines=7", "FindOption", &COptions::iMaxLines, 7}, // taken as read
        {"left=5000", "General", &COptions::left, 252},
        {"left=1024", "General", &COptions::left, 252},
        {"left=1023", "General", &COptions::left, 1023},
        {"left=-40", "General", &COptions::left, -40},
        {"top=768", "General", &COptions::top, 184},
        {"top=-5", "General", &COptions::top, -5},
        {"fSound=garbage", "FindOption", &COptions::fSound, 0},
    };
    for (const Case& c : cases) {
        // Each row rewrites the file before a new COptions is built, so the change on disk has to
        // be noticed; values left from the row before would fail the comparison.
        Store(std::string("[") + c.section + "]\n" + c.lines + "\n");
        COptions o;
        EXPECT_EQ(o.*c.field, c.expected) << c.lines;
    }
}

TEST_F(OptionsTest, NumberedListsStopAtTheFirstEmptyValue) {
    // Entry 1 is empty, so *.rst in entry 2 is not reached. For ExeParam the very first entry is
    // empty, which counts as no list at all: the defaults come back and "vi +" is ignored.
    Store("[FindOption]\nFindFileEnt0=*.md\nFindFileEnt1=\nFindFileEnt2=*.rst\n"
          "ExeParam0=\nExeParam1=vi +\n");
    COptions o;
    EXPECT_EQ(o.FindFileEnt, (std::vector<CDString>{"*.md"}));
    EXPECT_EQ(o.ExeParam, kDefaultExeParams);

    Store("[FindOption]\nFindFileEnt1=*.x\n");
    EXPECT_EQ(COptions().FindFileEnt.size(), 3u); // an empty entry 0 gives the three defaults
}

TEST_F(OptionsTest, TwoEntriesSavedOverFiveLeaveTheRestBehindTheEndMark) {
    Store("[FindOption]\nFindFileEnt0=a\nFindFileEnt1=b\nFindFileEnt2=c\nFindFileEnt3="
          "d\nFindFileEnt4=e\n");
    COptions o;
    ASSERT_EQ(o.FindFileEnt.size(), 5u);
    // Shrinking from five entries to two writes x, y and an empty entry 2. Entries 3 and 4 keep
    // their old d and e in the file, but a reader stops at entry 2 and does not see them.
    o.FindFileEnt = {"x", "y"};
    ASSERT_TRUE(o.SaveProfile());
    std::string bytes = ReadBytes(File());
    EXPECT_NE(
        bytes.find(
            "FindFileEnt0=x\nFindFileEnt1=y\nFindFileEnt2=\nFindFileEnt3=d\nFindFileEnt4=e\n"),
        std::string::npos);
    EXPECT_EQ(COptions().FindFileEnt, (std::vector<CDString>{"x", "y"}));
}

TEST_F(OptionsTest, WorkFolder) {
    std::string kept = (dir.path() / "work").string();
    std::filesystem::create_directories(kept);
    Store("[FindOption]\nstrFTWorkPath=" + kept + "\n");
    EXPECT_STREQ(COptions().strFTWorkPath, kept.c_str());

    // A stored folder that does not exist is replaced by the temporary folder.
    Store("[FindOption]\nstrFTWorkPath=" + kept + "/gone\n");
    EXPECT_STREQ(COptions().strFTWorkPath, temp.c_str());

    // The path exists this time but names a plain file, which is refused in the same way.
    dir.Write("a-file", "x");
    Store("[FindOption]\nstrFTWorkPath=" + (dir.path() / "a-file").string() + "\n");
    EXPECT_STREQ(COptions().strFTWorkPath, temp.c_str());
}

TEST_F(OptionsTest, RoundTripWithCp932Values) {
    std::filesystem::create_directories(dir.path() / "作業"); // UTF-8 on disk
    // A stored work folder is kept only if it exists, so reading this value back needs the CP932
    // bytes converted to the UTF-8 name on disk. Without that, the temporary folder would take its
    // place.
    std::string workFolder = dir.str() + "/\x8d\xec\x8b\xc6"; // the same folder in CP932
    {
        // The inner block ends the life of the record that saves, so the checks below rest on a
        // new one filled from the profile.
        COptions o;
        o.fSound = 0;
        o.fIcon = 1;
        o.iReadSize = 500 * 1024;
        o.FindFileEnt = {"*.txt;\x82\xa0*.doc", "*.\x83\x5c"}; // "あ", "ソ" (trail byte '\')
        o.ExeParam = {"\x8f\x47\x90\xb3.EXE /J", "vi +"};      // "秀丸"
        o.Editer = "\x8f\x47\x90\xb3.EXE";
        o.fDir = 0;
        o.OptDispNum = 2;
        o.iMaxLines = 10000;
        o.fAlwaysTop = 1;
        o.left = -8;
        o.top = 30;
        o.width = 800;
        o.hight = 600;
        o.fFTZip = 0;
        o.optFTRemain = 1;
        o.optEncoding = 1;
        o.strFTWorkPath = workFolder.c_str();
        o.metaChars.SetBasicLike();
        o.metaChars.SetText(CMetaCharSet::mcAnyChar, "#");
        ASSERT_EQ(o.metaChars.Validate(), 0);
        ASSERT_TRUE(o.SaveProfile());
    }
    COptions o;
    EXPECT_EQ((std::vector<int>{o.fSound, o.fIcon, o.iReadSize, o.fDir, o.OptDispNum, o.iMaxLines}),
              (std::vector<int>{0, 1, 512000, 0, 2, 10000}));
    EXPECT_EQ(o.FindFileEnt, (std::vector<CDString>{"*.txt;\x82\xa0*.doc", "*.\x83\x5c"}));
    EXPECT_EQ(o.ExeParam, (std::vector<CDString>{"\x8f\x47\x90\xb3.EXE /J", "vi +"}));
    EXPECT_STREQ(o.Editer, "\x8f\x47\x90\xb3.EXE");
    EXPECT_EQ((std::vector<int>{o.fAlwaysTop, o.left, o.top, o.width, o.hight}),
              (std::vector<int>{1, -8, 30, 800, 600}));
    EXPECT_EQ((std::vector<int>{o.fFTLha, o.fFTZip, o.optFTRemain, o.optEncoding}),
              (std::vector<int>{1, 0, 1, 1}));
    EXPECT_STREQ(o.strFTWorkPath, workFolder.c_str());
    EXPECT_STREQ(o.metaChars.GetText(CMetaCharSet::mcXor), "XOR");
    EXPECT_STREQ(o.metaChars.GetText(CMetaCharSet::mcAnyChar), "#");
    // A saved file has keys for the meta character texts but none for their kind, so loading has
    // to derive it: "&&" gives kind 1, the word "AND" gives 0.
    EXPECT_EQ(o.metaChars.GetKind(CMetaCharSet::mcAnd), 0);
}

TEST_F(OptionsTest, SettingsFileIsParsedOncePerRun) {
    Store("[FindOption]\nfSound=0\nFindFileEnt0=*.a\nFindFileEnt1=*.b\n[StrSpec]\nFindStrSel=0\n"
          "FindStrEnt0=m\nFindStrAttr0=110000000\n");
    COptions o;
    CSearchMethodList methods(SettingsProfile());
    COptions again;
    // Two option records and a method list have been read by now from a single parse.
    EXPECT_EQ(SettingsProfile().ParseCount(), 1);
    ASSERT_TRUE(o.SaveProfile());
    ASSERT_TRUE(methods.SaveMethods(SettingsProfile()));
    COptions afterSave;
    // Both saves changed the file, yet the next reader must be served without another parse.
    EXPECT_EQ(SettingsProfile().ParseCount(), 1);
    EXPECT_EQ(afterSave.fSound, 0);
}

TEST_F(OptionsTest, GarbageDuplicatesAndLongValues) {
    std::string longEditor(300, 'e');
    // The escape \x40 ends before "garbage" because g is not a hex digit; a word starting with a
    // to f would be swallowed into it.
    Store("\x81\x40garbage\n[FindOption\n=x\n[FindOption]\nfSound=0\nfSound=1\nEditer=" +
          longEditor + "\n[General]\nwidth=640\n[FindOption]\nfIcon=1\n[General]\nwidth=1\n");
    COptions o;
    // Of two equal keys in a section the first one counts.
    EXPECT_EQ(o.fSound, 0);
    EXPECT_EQ(o.fIcon, 0); // the second FindOption section is never read
    EXPECT_EQ(o.width, 640);
    // Of the 300 characters stored, 259 are kept.
    EXPECT_EQ(o.Editer.GetLength(), 259);
    ASSERT_TRUE(o.SaveProfile());
    std::string bytes = ReadBytes(File());
    // Calling rfind with position 0 tests for a prefix: the unreadable lines and the second fSound
    // must survive a save, in place.
    EXPECT_EQ(
        bytes.rfind("\x81\x40garbage\n[FindOption\n=x\n[FindOption]\nfSound=0\nfSound=1\n", 0), 0u);
}

TEST_F(OptionsTest, SavingIntoAnUnusableFolderFailsAndIsReported) {
    dir.Write("plain", "x");
    // A folder cannot be made below the plain file, so the save has to fail. This variable hides
    // the fixture's own setting until the test ends.
    ScopedEnv below("ZOLVANE_HOME", (dir.path() / "plain/zolvane").string());
    COptions o;
    EXPECT_EQ(o.fSound, 1);
    EXPECT_FALSE(o.SaveProfile());
    EXPECT_FALSE(o.GetProfile().LastError().IsEmpty());
    // The failed save must leave the file that stands in the way untouched.
    EXPECT_EQ(ReadBytes(dir.path() / "plain"), "x");
}

TEST_F(OptionsTest, CopiesAreIndependent) {
    COptions live;
    COptions copy = live;
    copy.FindFileEnt.push_back("*.md");
    copy.metaChars.SetBasicLike();
    copy.Editer = "vi";
    EXPECT_EQ(live.FindFileEnt.size(), 3u);
    EXPECT_STREQ(live.metaChars.GetText(CMetaCharSet::mcAnd), "&&");
    // Assignment carries the list, the meta characters and the editor over together, while both
    // records go on referring to the same profile.
    live = copy;
    EXPECT_EQ(live.FindFileEnt.size(), 4u);
    EXPECT_STREQ(live.metaChars.GetText(CMetaCharSet::mcAnd), "AND");
    EXPECT_EQ(live.metaChars.GetKind(CMetaCharSet::mcAnd), 0);
    EXPECT_STREQ(live.Editer, "vi");
    EXPECT_EQ(&live.GetProfile(), &copy.GetProfile());
}

TEST_F(OptionsTest, ArchiverSwitches) {
    COptions o;
    o.fFTLha = 1;
    o.fFTZip = 0;
    EXPECT_EQ(o.IsArchiverEnabled(COptions::akLha), 1);
    EXPECT_EQ(o.IsArchiverEnabled(COptions::akZip), 0);
    // Numbers that name no archiver give 0 instead of reading some other field.
    EXPECT_EQ(o.IsArchiverEnabled(2), 0);
    EXPECT_EQ(o.IsArchiverEnabled(-1), 0);
    // A false second argument gives 0 even though fFTLha is on.
    EXPECT_EQ(o.IsArchiverEnabled(COptions::akLha, false), 0);
}

TEST_F(OptionsTest, TheLiveRecordIsTheInstalledOne) {
    COptions& fallback = Options();
    EXPECT_EQ(fallback.iMaxLines, 5000);
    EXPECT_FALSE(fallback.SaveProfile()); // it belongs to no file
    COptions mine;
    mine.iMaxLines = 50;
    // InstallOptions() returns the record installed before, which has to be put back before `mine`
    // goes out of scope; Options() would otherwise refer to a dead local.
    COptions* before = InstallOptions(&mine);
    EXPECT_EQ(Options().iMaxLines, 50);
    EXPECT_EQ(InstallOptions(before), &mine);
    EXPECT_EQ(&Options(), &fallback);
}

} // namespace
