#include "core/match/SearchMethod.h"

#include "core/text/StringTable.h"
#include "platform/ProfileFile.h"
#include "support/FileBytes.h"
#include "support/Sjis.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class SearchMethodTest : public ::testing::Test {
protected:
    // TempDir starts without this file, so a test that writes nothing sees a missing section.
    std::filesystem::path File() const { return dir.path() / "zolvane.INI"; }
    CProfileFile& Profile() const { return CProfileFile::Open(File().string()); }
    TempDir dir;
};

TEST_F(SearchMethodTest, FreshRecord) {
    SearchMethod method;
    EXPECT_EQ(method.chKind, '1');
    // Nine characters: the kind, here '1', followed by eight flags that are all off.
    EXPECT_EQ(CSearchMethodList::Encode(method), "100000000");
    CSearchMethodList list;
    EXPECT_EQ(list.nCurSel, -1);
    EXPECT_TRUE(list.names.empty());
}

TEST_F(SearchMethodTest, MissingSectionGivesTheDefaults) {
    CSearchMethodList list(Profile());
    ASSERT_EQ(list.names.size(), 3u);
    EXPECT_STREQ(list.names[0], LoadStringText(618));
    EXPECT_STREQ(list.names[1], LoadStringText(620));
    EXPECT_STREQ(list.names[2], Sjis("ゆるやか").c_str());
    EXPECT_EQ(list.attrs, (std::vector<CDString>{"110000000", "111001010",
                                                 "111001010\x01"
                                                 "1111"}));
    SearchMethod loose;
    CSearchMethodList::Decode(list.attrs[2], loose);
    EXPECT_TRUE(loose.fNoCase && loose.fNoWidth && loose.fNoSpace && loose.fNoLineBreak);
    EXPECT_TRUE(loose.fKana && loose.fCompat && loose.fVariants && loose.fKanjiForms);
    EXPECT_FALSE(loose.fWord);
    EXPECT_STREQ(loose.strOthers, "");
    EXPECT_EQ(list.nCurSel, 0);
}

TEST_F(SearchMethodTest, StoredListsAsTheyAreRead) {
    // A selection is kept even if no such entry exists, as with 3 in an empty list. Reading ends
    // at the first empty name, so the entry after the gap stays unseen. Section and key names
    // match in any letter case, and an entry without an attribute line still gets its place in
    // attrs.
    struct Case {
        const char* file;
        int curSel;
        std::vector<CDString> names;
    } cases[] = {
        {"[StrSpec]\nFindStrSel=3\n", 3, {}},
        {"[StrSpec]\nFindStrSel=1\nFindStrEnt0=a\nFindStrAttr0=000000000\nFindStrEnt1=\n"
         "FindStrEnt2=after the gap\nFindStrAttr2=111111111\n",
         1,
         {"a"}},
        {"[strspec]\nfindstrsel=0\nfindstrent0=b\nFINDSTRENT1=c\n", 0, {"b", "c"}},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(File());
        dir.Write("zolvane.INI", c.file);
        CSearchMethodList list(Profile());
        EXPECT_EQ(list.nCurSel, c.curSel) << c.file;
        EXPECT_EQ(list.names, c.names) << c.file;
        EXPECT_EQ(list.attrs.size(), c.names.size());
    }
}

TEST_F(SearchMethodTest, DecodeAttributeTexts) {
    SearchMethod fuzzy;
    // Character 0 is the kind and characters 1 to 8 are the flags, in the order of the vector
    // below; so 11001010 turns on case, width, space and line break.
    CSearchMethodList::Decode("111001010", fuzzy);
    EXPECT_EQ(fuzzy.chKind, '1');
    EXPECT_EQ(
        (std::vector<int>{fuzzy.fNoCase, fuzzy.fNoWidth, fuzzy.fKanaFuzzy, fuzzy.fWord,
                          fuzzy.fNoSpace, fuzzy.fTab, fuzzy.fNoLineBreak, fuzzy.fNonBreaking}),
        (std::vector<int>{1, 1, 0, 0, 1, 0, 1, 0}));
    EXPECT_TRUE(fuzzy.strOthers.IsEmpty());

    SearchMethod english;
    // The nine characters 0x01y2345 are kind and flags, with the one '1' at the third flag. What
    // follows, ",.", goes to strOthers.
    CSearchMethodList::Decode("0x01y2345,.", english);
    EXPECT_EQ(english.chKind, '0');
    EXPECT_EQ(english.fNoCase, 0); // any character but '1' is off
    EXPECT_EQ(english.fKanaFuzzy, 1);
    EXPECT_EQ(english.fWord, 0);
    EXPECT_STREQ(english.strOthers, ",.");

    // Starts from a record with distinct values, so that a partly applied short text would be
    // noticed.
    SearchMethod kept = english;
    CSearchMethodList::Decode("11111111", kept); // eight characters: unchanged
    EXPECT_EQ(kept, english);
    CSearchMethodList::Decode("", kept);
    EXPECT_EQ(kept, english);
}

TEST_F(SearchMethodTest, EncodeThenDecodeKeepsDoubleByteOthers) {
    SearchMethod method;
    method.chKind = '0';
    method.fNoWidth = 1;
    method.fWord = 1;
    method.fNonBreaking = 1;
    // The trail bytes 40 and 5C are also ASCII codes, the second one the backslash, and must pass
    // through unchanged.
    method.strOthers = "\x81\x40\x81\x41-\x83\x5c"; // ideographic space, "、", '-', "ソ"
    CDString attr = CSearchMethodList::Encode(method);
    EXPECT_STREQ(attr, "001010001\x81\x40\x81\x41-\x83\x5c");
    SearchMethod back;
    CSearchMethodList::Decode(attr, back);
    EXPECT_EQ(back, method);
}

TEST_F(SearchMethodTest, SaveAndLoadRoundTrip) {
    CSearchMethodList list;
    list.names = {"\x8c\x9f\x8d\xf5", "two", "three", "four", "five"}; // "検索"
    // The list stores attributes without interpreting them, so an empty one is valid. In the
    // first, the '1' after the ninth character already belongs to the other characters.
    list.attrs = {"0100000001\x82\xa0", "110000000", "", "111111111", "000000000"};
    list.nCurSel = 4;
    ASSERT_TRUE(list.SaveMethods(Profile()));

    CSearchMethodList loaded(Profile());
    EXPECT_EQ(loaded.nCurSel, 4);
    EXPECT_EQ(loaded.names, list.names);
    EXPECT_EQ(loaded.attrs, list.attrs);

    // Two entries saved over five: the end mark hides the rest, which stays in the file.
    loaded.names.resize(2);
    loaded.attrs.resize(2);
    loaded.nCurSel = 1;
    ASSERT_TRUE(loaded.SaveMethods(Profile()));
    // The second save rewrites entries 0 and 1 and blanks entry 2, formerly "three". Entries 3 and
    // 4 and the end mark at 5 are left from the first save.
    EXPECT_EQ(ReadBytes(File()), "[StrSpec]\nFindStrSel=1\n"
                                 "FindStrEnt0=\x8c\x9f\x8d\xf5\nFindStrAttr0=0100000001\x82\xa0\n"
                                 "FindStrEnt1=two\nFindStrAttr1=110000000\n"
                                 "FindStrEnt2=\nFindStrAttr2=\n"
                                 "FindStrEnt3=four\nFindStrAttr3=111111111\n"
                                 "FindStrEnt4=five\nFindStrAttr4=000000000\n"
                                 "FindStrEnt5=\nFindStrAttr5=\n");
    CSearchMethodList again(Profile());
    EXPECT_EQ(again.names, (std::vector<CDString>{"\x8c\x9f\x8d\xf5", "two"}));
}

TEST_F(SearchMethodTest, GetCurrentDecodesTheSelectedEntry) {
    CSearchMethodList list;
    list.names = {"english", "new"};
    list.attrs = {"001000000", ""};
    list.nCurSel = 0;
    // This call also prepares the next step: it leaves kind '0' and the width flag in the list's
    // current record.
    EXPECT_EQ(list.GetCurrent().chKind, '0');
    EXPECT_EQ(list.GetCurrent().fNoWidth, 1);

    list.nCurSel = 1; // an empty attribute text keeps the method decoded before
    EXPECT_EQ(list.GetCurrent().chKind, '0');
    EXPECT_EQ(list.GetCurrent().fNoWidth, 1);
}

TEST_F(SearchMethodTest, GetCurrentWithoutAnEntryAnswersTheDefaultMethod) {
    SearchMethod builtIn;
    CSearchMethodList::Decode("110000000", builtIn);
    // No selection, one past the single entry, and far beyond it. The list is new in each round,
    // so no earlier decoding can supply the answer.
    for (int index : {-1, 1, 99}) {
        CSearchMethodList list;
        list.names = {"english"};
        list.attrs = {"001000000"};
        list.nCurSel = index;
        EXPECT_EQ(list.GetCurrent(), builtIn) << index;
    }
}

TEST_F(SearchMethodTest, CopyingCopiesEverything) {
    CSearchMethodList list(Profile());
    list.GetCurrent();
    CSearchMethodList copy = list;
    list.names.clear();
    EXPECT_EQ(copy.names.size(), 3u);
    EXPECT_EQ(copy.nCurSel, 0);
    EXPECT_EQ(copy.current.fNoCase, 1);
}

} // namespace

namespace {

// A settings file as a user's older program wrote it, with other sections around StrSpec.
const char kOlderSettings[] = "[FindOption]\r\nfSound=1\r\n\r\n[StrSpec]\r\nFindStrSel=1\r\n"
                              "FindStrEnt0=a\r\nFindStrAttr0=110000000\r\n"
                              "FindStrEnt1=b\r\nFindStrAttr1=111001010-\x81\x5b\r\n"
                              "FindStrEnt2=\r\nFindStrAttr2=\r\n\r\n[General]\r\nleft=3\r\n";

TEST_F(SearchMethodTest, SettingsWithoutFoldsAreWrittenBackByteForByte) {
    dir.Write("zolvane.INI", kOlderSettings);
    CSearchMethodList list(Profile());
    ASSERT_EQ(list.attrs, (std::vector<CDString>{"110000000", "111001010-\x81\x5b"}));
    ASSERT_TRUE(list.SaveMethods(Profile()));
    EXPECT_EQ(ReadBytes(File()), kOlderSettings);
}

TEST_F(SearchMethodTest, FoldsAreKeptApartFromTheAttributeText) {
    struct Case {
        int SearchMethod::*flag;
        const char* stored; // FindStrFold0
    } cases[] = {
        {&SearchMethod::fKana, "1000"},
        {&SearchMethod::fCompat, "0100"},
        {&SearchMethod::fVariants, "0010"},
        {&SearchMethod::fKanjiForms, "0001"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(File());
        SearchMethod method;
        method.fNoCase = 1;
        method.*c.flag = 1;
        method.strOthers = "\x81\x40x"; // an ideographic space and x
        CSearchMethodList list;
        list.names = {"folds", "plain"};
        list.attrs = {CSearchMethodList::Encode(method), "110000000"};
        list.nCurSel = 0;
        ASSERT_TRUE(list.SaveMethods(Profile()));
        std::string bytes = ReadBytes(File());
        EXPECT_NE(bytes.find("FindStrAttr0=110000000\x81\x40x\n"), std::string::npos) << bytes;
        EXPECT_NE(bytes.find(std::string("FindStrFold0=") + c.stored + "\n"), std::string::npos)
            << bytes;
        EXPECT_EQ(bytes.find("FindStrFold1"), std::string::npos) << bytes;

        CSearchMethodList loaded(Profile());
        EXPECT_EQ(loaded.attrs, list.attrs);
        EXPECT_EQ(loaded.GetCurrent(), method) << c.stored;
    }
}

// A method that takes another's place does not inherit the folds stored for that place.
TEST_F(SearchMethodTest, FoldsOfAnEarlierListDoNotOutliveIt) {
    SearchMethod kana;
    kana.fKana = 1;
    CSearchMethodList list;
    list.names = {"a", "b", "c"};
    list.attrs = {"110000000", CSearchMethodList::Encode(kana), CSearchMethodList::Encode(kana)};
    list.nCurSel = 0;
    ASSERT_TRUE(list.SaveMethods(Profile()));
    list.names = {"a", "c"};
    list.attrs = {"110000000", "100000000"};
    ASSERT_TRUE(list.SaveMethods(Profile()));
    EXPECT_EQ(ReadBytes(File()).find("FindStrFold"), std::string::npos) << ReadBytes(File());
    list.names.push_back("new");
    list.attrs.push_back("100000000");
    ASSERT_TRUE(list.SaveMethods(Profile()));
    CSearchMethodList loaded(Profile());
    EXPECT_EQ(loaded.attrs, list.attrs);
}

} // namespace
