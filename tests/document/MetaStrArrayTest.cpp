/*
 * Checks the store of named keywords kept in METASTR.INI: how entries are loaded, built as samples
 * when there are none, looked up, checked for endless references and written back. A store reads
 * its file when constructed and writes it when destroyed, so several tests close an inner scope
 * before they look at the file. The fixture installs its own options, because the samples are
 * spelled with the live metacharacters, and collects message boxes through fake ports. A file size
 * limit makes a save fail on purpose.
 */
#include "document/MetaStrArray.h"

#include "core/keyword/OuterExpr.h"
#include "core/text/StringTable.h"
#include "platform/ProfileFile.h"
#include "settings/Options.h"
#include "support/FakePorts.h"
#include "support/FileBytes.h"
#include "support/Sjis.h"
#include "support/TempDir.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>

namespace {

// String table numbers of the messages. The tests compare a box with the text loaded for its
// number, so a change of wording does not break them.
const int kMsgNameTaken = 648;
const int kMsgNoKeyword = 649;
const int kMsgEndlessReference = 656;

class MetaStrArrayTest : public ::testing::Test {
protected:
    // The options are read from the temporary folder, so the folder must be declared, and thus
    // built, before them. Installing returns the options in force until now, which the destructor
    // puts back while this fixture's own still exist.
    MetaStrArrayTest() : options(CProfileFile::Open(dir.str() + "/zolvane.INI")) {
        previousOptions = InstallOptions(&options);
    }
    ~MetaStrArrayTest() override { InstallOptions(previousOptions); }

    std::string Path() const { return (dir.path() / "METASTR.INI").string(); }
    void WriteFile(const std::string& text) { dir.Write("METASTR.INI", text); }
    std::string Content(const CMetaStrArray& store, int i) const {
        return store.entries[i].content.c_str();
    }

    TempDir dir;
    FakePorts ports;
    COptions options;
    COptions* previousOptions;
};

// The parentheses in the first sample are escaped with the prefix character, as they would
// otherwise be read as metacharacters. The second and fourth samples end in a space that belongs
// to the expected text.
TEST_F(MetaStrArrayTest, WithoutAFileTheFourSamplesAreBuiltFromTheStandardSet) {
    CMetaStrArray store(Path());
    ASSERT_EQ(store.entries.size(), 4u);
    EXPECT_EQ(std::string(store.entries[0].name), Sjis("株式会社"));
    EXPECT_EQ(std::string(store.entries[1].name), Sjis("パソコンの主な接続機器"));
    EXPECT_EQ(std::string(store.entries[2].name), Sjis("ｳｨﾝﾄﾞｳｽﾞ95/NTについての記述"));
    EXPECT_EQ(std::string(store.entries[3].name), Sjis("くまのプーさん登場人物"));
    EXPECT_EQ(Content(store, 0), Sjis("株式会社 || （株） || \\(株\\) || ㈱ || KK."));
    EXPECT_EQ(Content(store, 1), Sjis("ｷｰﾎﾞｰﾄﾞ || ﾏｳｽ || ﾃﾞｨｽﾌﾟﾚｲ || ｽﾋﾟｰｶｰ || ﾌﾟﾘﾝﾀ "));
    EXPECT_EQ(Content(store, 2), Sjis("[Windows|ウィンドウズ][95|NT]"));
    EXPECT_EQ(Content(store, 3), Sjis("ﾌﾟｰ || ﾃｨｶﾞｰ || ﾗﾋﾞｯﾄ || ｵｳﾙ || ﾋﾟｸﾞﾚｯﾄ || ｲｰﾖｰ "));
}

TEST_F(MetaStrArrayTest, SamplesFollowTheLiveMetacharacters) {
    // The metacharacters are changed before the store is built, since its constructor writes out
    // the samples. The standard "||" becomes "OR", and "\(株\)" becomes "$(株$)".
    options.metaChars.SetBasicLike();
    options.metaChars.SetText(CMetaCharSet::mcPrefix, "$");
    options.metaChars.SetText(CMetaCharSet::mcBlockOpen, "{");
    options.metaChars.SetText(CMetaCharSet::mcBlockClose, "}");
    options.metaChars.SetText(CMetaCharSet::mcAlternative, "/");
    CMetaStrArray store(Path());
    EXPECT_EQ(Content(store, 0), Sjis("株式会社 OR （株） OR $(株$) OR ㈱ OR KK."));
    EXPECT_EQ(Content(store, 2), Sjis("{Windows/ウィンドウズ}{95/NT}"));
}

TEST_F(MetaStrArrayTest, AnEmptySectionAlsoGivesTheSamples) {
    // The entry under another section must not count, so the store still finds nothing of its own
    // and builds the samples.
    WriteFile("[MetaString]\n[Other]\nx=y\n");
    CMetaStrArray store(Path());
    EXPECT_EQ(store.entries.size(), 4u);
}

TEST_F(MetaStrArrayTest, EntriesLoadInFileOrderAndOnlyOnce) {
    // A repeated name keeps its first position and first content, so "b" is "second" and not
    // "again". Blanks at the end of a value are dropped, and a further load adds nothing to
    // entries already present.
    WriteFile("[MetaString]\nb=second  \na=first\nb=again\n");
    CMetaStrArray store(Path());
    ASSERT_EQ(store.entries.size(), 2u);
    EXPECT_STREQ(store.entries[0].name, "b");
    EXPECT_EQ(Content(store, 0), "second");
    EXPECT_STREQ(store.entries[1].name, "a");
    store.LoadProfile();
    EXPECT_EQ(store.entries.size(), 2u);
}

TEST_F(MetaStrArrayTest, LongContentReadsBackCut) {
    // Content of 300 characters is cut to the first 259 on reading, without an error.
    WriteFile("[MetaString]\nlong=" + std::string(300, 'x') + "\n");
    CMetaStrArray store(Path());
    EXPECT_EQ(Content(store, 0), std::string(259, 'x'));
}

TEST_F(MetaStrArrayTest, IsNameFreeExceptsTheEntryBeingRenamed) {
    WriteFile("[MetaString]\nA=1\nB=2\n");
    CMetaStrArray store(Path());
    // The second argument of the call asks for a message when it is 1, and the third is the index
    // left out of the comparison, with -1 for none. "A" may keep its own name at index 0 but not
    // be given to entry 1, and "a" is free because case counts.
    struct Case {
        const char* name;
        int except;
        int free;
    } cases[] = {{"A", 0, 1}, {"A", 1, 0}, {"A", -1, 0}, {"a", -1, 1}, {"C", -1, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(store.IsNameFree(c.name, 0, c.except), c.free) << c.name << " " << c.except;
    EXPECT_TRUE(ports.boxes.empty());
    EXPECT_EQ(store.IsNameFree("B", 1, 0), 0);
    ASSERT_EQ(ports.boxes.size(), 1u);
    EXPECT_EQ(ports.boxes[0].text, LoadStringText(kMsgNameTaken));
    EXPECT_EQ(ports.boxes[0].type, BoxType::Ok | BoxType::IconInformation);
}

TEST_F(MetaStrArrayTest, LookupAnswersContentAndIndex) {
    WriteFile("[MetaString]\nA=1\nB=2\n");
    CMetaStrArray store(Path());
    // Starts at a value no lookup returns, so both writes can be seen. A miss sets the index to -1
    // and answers an empty string, not null.
    int index = -5;
    EXPECT_STREQ(store.Lookup("B", &index), "2");
    EXPECT_EQ(index, 1);
    EXPECT_STREQ(store.Lookup("b", &index), "");
    EXPECT_EQ(index, -1);
}

TEST_F(MetaStrArrayTest, DeletingEveryEntryWritesAnEmptySectionAndTheSamplesReturn) {
    {
        // Leaving the scope saves the emptied store. The file then holds the bare section, which
        // the next store treats like a missing file.
        CMetaStrArray store(Path());
        store.entries.clear();
    }
    EXPECT_NE(ReadBytes(Path()).find("[MetaString]"), std::string::npos);
    CMetaStrArray again(Path());
    EXPECT_EQ(again.entries.size(), 4u);
}

TEST_F(MetaStrArrayTest, SaveWritesTheEntriesInStoreOrder) {
    {
        CMetaStrArray store(Path());
        store.entries = {{"z", "1"}, {"y", "2"}};
    }
    EXPECT_EQ(ReadBytes(Path()), "[MetaString]\nz=1\ny=2\n");
}

// Writes that would make a file longer than `bytes` fail, as on a full disk.
class FileSizeLimit {
public:
    // The signal is ignored first because going over the limit would otherwise end the process;
    // ignored, the write just fails. The soft limit alone is lowered, so it can be raised again
    // without privileges. It applies to every file the process writes, so the object should live
    // briefly.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int);
};

TEST_F(MetaStrArrayTest, AFailedSaveKeepsTheOldEntriesAndSaysSo) {
    const std::string old = "[MetaString]\nold=kept\n";
    WriteFile(old);
    CMetaStrArray store(Path());
    store.entries = {{"first", "1"}, {"second", "2"}, {"third", "3"}};
    {
        // Eight bytes are fewer than the section header "[MetaString]" takes, so the save fails
        // before the first entry is complete.
        FileSizeLimit limit(8);
        EXPECT_FALSE(store.SaveProfile());
    }
    EXPECT_EQ(ReadBytes(Path()), old);
    ASSERT_EQ(ports.boxes.size(), 1u);
    EXPECT_EQ(ports.boxes[0].text, LoadStringText(626));
    CMetaStrArray reread(Path());
    ASSERT_EQ(reread.entries.size(), 1u);
    EXPECT_STREQ(reread.entries[0].name, "old");
}

TEST_F(MetaStrArrayTest, CheckKeywordRefusesEmptyAndMissingReferences) {
    WriteFile("[MetaString]\nA=x\n");
    CMetaStrArray store(Path());
    struct Case {
        const char* content;
        int result;
        int message;
    } cases[] = {{"", 0, kMsgNoKeyword}, {"[[B]]", 0, kMsgEndlessReference}, {"y&&[[A]]", 1, 0}};
    for (const Case& c : cases) {
        // Boxes pile up in the ports, so they are emptied for each case. A reference to an unknown
        // name gets the same message as an endless one, and a reference to an existing entry
        // passes silently.
        ports.boxes.clear();
        EXPECT_EQ(store.CheckKeyword(c.content), c.result) << c.content;
        if (c.message) {
            ASSERT_EQ(ports.boxes.size(), 1u) << c.content;
            EXPECT_EQ(ports.boxes[0].text, LoadStringText(c.message));
            EXPECT_EQ(ports.boxes[0].type, BoxType::Ok | BoxType::IconInformation);
        } else {
            EXPECT_TRUE(ports.boxes.empty()) << c.content;
        }
    }
}

TEST_F(MetaStrArrayTest, SelfReferenceIsRefusedWhenStoredAndWhenUsed) {
    WriteFile("[MetaString]\nA=x\nB=[[A]]\nSelf=[[Self]]\n");
    CMetaStrArray store(Path());
    // Stored: A changed to refer to B, which leads back to A.
    EXPECT_EQ(store.CheckKeyword("[[B]]", "A"), 0);
    EXPECT_EQ(store.CheckKeyword("[[B]]"), 1); // checked against the old A, the cycle stays hidden
    // Used: the entry already in the file expands without end.
    EXPECT_EQ(store.CheckKeyword("[[Self]]"), 0);
    // The compiler refuses by its result and keeps the message number for its caller. It shows no
    // box itself, so the count below stays at the two from the checks above.
    COuterExpr compiler;
    EXPECT_EQ(compiler.CompileKeyword("[[Self]]", options.metaChars, store), 0);
    EXPECT_EQ(compiler.RefusalMessage(), kMsgEndlessReference);
    ASSERT_EQ(ports.boxes.size(), 2u); // the compiler's caller would show the third
    for (const ShownBox& box : ports.boxes)
        EXPECT_EQ(box.text, LoadStringText(kMsgEndlessReference));
}

TEST_F(MetaStrArrayTest, CopyFromTakesTheEntriesAndKeepsItsFile) {
    WriteFile("[MetaString]\nA=1\n");
    CMetaStrArray live(Path());
    // An empty path makes a store that works in memory, as for an editing copy. Entries are copied
    // in both directions, but the path stays with its store, so copying back cannot detach the
    // live store from its file.
    CMetaStrArray copy("");
    EXPECT_TRUE(copy.entries.empty()); // a store without a file reads nothing
    copy.CopyFrom(live);
    copy.entries.push_back({"B", "2"});
    EXPECT_EQ(copy.GetPath(), "");
    live.CopyFrom(copy);
    ASSERT_EQ(live.entries.size(), 2u);
    EXPECT_STREQ(live.entries[1].name, "B");
    EXPECT_EQ(live.GetPath(), Path());
}

} // namespace
