/*
 * These tests drive CProfileFile on real files: a test seeds raw bytes, calls the object that Open
 * hands out, then compares both the answers and the bytes left on disk. Both are checked because
 * reads are answered from a parsed copy in memory, which could look right while the file is wrong.
 * A write normally reaches the disk before it returns; inside a ProfileBatch it waits for the
 * outermost commit, and after MarkPrivateCopy it stays in memory. The tests of failing and
 * interrupted writes run the writer in a forked child, so that limits and kills do not touch the
 * test program.
 */
#include "platform/ProfileFile.h"

#include "platform/StringIds.h"
#include "support/FifoDeadline.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

#include <climits>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

class ProfileFileTest : public ::testing::Test {
protected:
    std::filesystem::path File(const char* name = "test.INI") const { return dir.path() / name; }
    // Returns a reference to the shared object of the path, not a new one. Calling it again within
    // a test is how the object gets to notice that the file was changed from outside.
    CProfileFile& Open(const char* name = "test.INI") const {
        return CProfileFile::Open(File(name).string());
    }

    TempDir dir;
};

TEST_F(ProfileFileTest, MissingFileReadsDefaultsAndStaysMissing) {
    CProfileFile& profile = Open();
    EXPECT_EQ(profile.GetString("FindOption", "Editer", "none"), "none");
    EXPECT_EQ(profile.GetString("FindOption", "Editer"), "");
    EXPECT_EQ(profile.GetInt("FindOption", "fSound", 7), 7);
    EXPECT_TRUE(profile.GetKeys("FindOption").empty());
    // A missing file is no error, unlike one that exists and cannot be read, which sets LastError.
    EXPECT_TRUE(profile.LastError().IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(ProfileFileTest, FirstWriteCreatesFolderAndFile) {
    CProfileFile& profile = CProfileFile::Open((dir.path() / "new/folder/x.INI").string());
    ASSERT_TRUE(profile.WriteString("FindOption", "fSound", "1"));
    ASSERT_TRUE(profile.WriteInt("FindOption", "iMaxLines", 5000));
    ASSERT_TRUE(profile.WriteString("General", "left", "252"));
    // The second key joins its section and the new section goes to the end. A file made from
    // nothing gets plain \n line breaks.
    EXPECT_EQ(ReadBytes(dir.path() / "new/folder/x.INI"),
              "[FindOption]\nfSound=1\niMaxLines=5000\n[General]\nleft=252\n");
}

TEST_F(ProfileFileTest, WindowsProfileReadingRules) {
    // Each odd line stands for one reading rule: blanks around names and values are dropped, a
    // line without an equals sign is no key, and a line starting with a semicolon is none even if
    // it has an equals sign. Of equal names the first wins, for keys and for sections alike.
    dir.Write("test.INI", "garbage before any section\r\n"
                          "[FindOption]\r\n"
                          "  fSound =  0  \r\n"
                          "no equals sign here\r\n"
                          "; comment=not a key\r\n"
                          "Editer=\tnotepad  \r\n"
                          "Dup=first\r\n"
                          "dup=second\r\n"
                          "[ General ]\r\n"
                          "left=12abc\r\n"
                          "[findoption]\r\n"
                          "fSound=1\r\n"
                          "Later=only in the duplicate section\r\n");
    CProfileFile& profile = Open();
    EXPECT_EQ(profile.GetInt("FINDOPTION", "FSOUND", 9), 0);
    EXPECT_EQ(profile.GetString("findoption", "editer"), "notepad");
    EXPECT_EQ(profile.GetString("FindOption", "DUP"), "first");
    // Later stands only in the second section of that name, which is not searched even when the
    // first one lacks the key.
    EXPECT_EQ(profile.GetString("FindOption", "Later", "default"), "default");
    EXPECT_EQ(profile.GetString("FindOption", "; comment", "default"), "default");
    // The section is found although its brackets hold blanks, and the number ends at the first
    // character that is no digit, so 12abc gives 12.
    EXPECT_EQ(profile.GetInt("general", "left", 0), 12);
    // The list keeps the order and spelling of the file and includes the duplicate dup, although
    // GetString can reach only the first of the two.
    EXPECT_EQ(profile.GetKeys("FindOption"),
              (std::vector<std::string>{"fSound", "Editer", "Dup", "dup"}));
}

// Lookups go through an index of the file: it must answer as the line-by-line rules do,
// after every kind of change, for a file with tens of thousands of keys.
TEST_F(ProfileFileTest, ManyKeysReadBackThroughTheIndexAfterEveryChange) {
    std::string text = "[Other]\r\nKey5=other\r\n[FindOption]\r\n";
    for (int i = 0; i < 40000; ++i)
        text += "FindFileEnt" + std::to_string(i) + "=*.t" + std::to_string(i) + "\r\n";
    // The two keys differ only in their second byte, 0x41 against 0x61, so folding case byte by
    // byte would merge them. The literals are split because a hex escape takes in all hex digits
    // after it, and A and a are such digits.
    text += "\x95"
            "A=kanji\r\n\x95"
            "a=other kanji\r\n[findoption]\r\nFindFileEnt7=later\r\n";
    dir.Write("test.INI", text);
    CProfileFile& profile = Open();
    for (int i = 0; i < 40000; ++i)
        ASSERT_EQ(profile.GetString("FindOption", ("findfileent" + std::to_string(i)).c_str()),
                  "*.t" + std::to_string(i));
    EXPECT_EQ(profile.GetString("FINDOPTION", "FindFileEnt7"), "*.t7"); // the first section wins
    EXPECT_EQ(profile.GetString("FindOption", "\x95"
                                              "a"),
              "other kanji"); // a trail byte is no letter
    // Key5 exists in Other alone: the index has to tell sections apart, not just key names.
    EXPECT_EQ(profile.GetString("FindOption", "Key5", "none"), "none");

    ASSERT_TRUE(profile.WriteString("Other", "New", "inserted")); // moves every later line
    EXPECT_EQ(profile.GetString("FindOption", "FindFileEnt39999"), "*.t39999");
    EXPECT_EQ(profile.GetString("other", "new"), "inserted");
    // The deletion moves the remaining lines up again, so line positions remembered from before
    // would now point at wrong keys.
    ASSERT_TRUE(profile.DeleteSection("Other"));
    EXPECT_EQ(profile.GetString("FindOption", "FindFileEnt0"), "*.t0");
    EXPECT_EQ(profile.GetString("Other", "Key5", "gone"), "gone");
    ASSERT_TRUE(profile.ReplaceSection("FindOption", {{"Only", "one"}}));
    EXPECT_EQ(profile.GetString("FindOption", "FindFileEnt1", "gone"), "gone");
    EXPECT_EQ(profile.GetString("FindOption", "only"), "one");
}

// An empty or blank value counts as absent and gives the default, 99 here, while text without a
// leading number gives 0. Numbers beyond the range of int stop at its limits instead of wrapping
// round.
TEST_F(ProfileFileTest, IntegerForms) {
    struct Case {
        const char* stored;
        int expected;
    } cases[] = {
        {"12", 12},
        {"-5", -5},
        {"+3", 3},
        {"abc", 0},
        {"", 99},
        {"  ", 99},
        {"7 kb", 7},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    std::string text = "[S]\n";
    for (std::size_t i = 0; i < std::size(cases); ++i)
        text += "k" + std::to_string(i) + "=" + cases[i].stored + "\n";
    dir.Write("test.INI", text);
    CProfileFile& profile = Open();
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(profile.GetInt("S", ("k" + std::to_string(i)).c_str(), 99), cases[i].expected)
            << "stored \"" << cases[i].stored << "\"";
}

// A read returns at most 259 bytes and never ends in half a character. The 300 bytes of kanji
// would be cut inside the 130th character, so 129 whole ones remain, 258 bytes. With one ASCII
// byte in front, 1 + 258 fills the limit exactly.
TEST_F(ProfileFileTest, LongValuesComeBackCutToWholeCharacters) {
    std::string ascii(300, 'a');
    std::string kanji; // "亜" repeated: 0x88 0x9F
    for (int i = 0; i < 150; ++i)
        kanji += "\x88\x9f";
    std::string oddStart = "x" + kanji;
    CProfileFile& profile = Open();
    ASSERT_TRUE(profile.WriteString("S", "ascii", ascii.c_str()));
    ASSERT_TRUE(profile.WriteString("S", "kanji", kanji.c_str()));
    ASSERT_TRUE(profile.WriteString("S", "odd", oddStart.c_str()));
    EXPECT_EQ(profile.GetString("S", "ascii"), ascii.substr(0, 259));
    EXPECT_EQ(profile.GetString("S", "kanji"), kanji.substr(0, 258)); // no half character
    EXPECT_EQ(profile.GetString("S", "odd"), oddStart.substr(0, 259));
    // The file keeps the whole value: rewriting another key loses nothing.
    ASSERT_TRUE(profile.WriteString("S", "other", "1"));
    // The line break in the searched text proves that the stored value has its full 300 bytes and
    // was not cut as the read was.
    EXPECT_NE(ReadBytes(File()).find("ascii=" + ascii + "\n"), std::string::npos);
}

TEST_F(ProfileFileTest, Cp932BytesAreStoredAsTheyAre) {
    // "ソ" (0x83 0x5C) and "ﾝ" (0x83 0x5D: trail byte ']') and "ア"/"ヂ" (trail 0x41 / 0x61).
    const char* keyA = "\x83\x41";
    const char* keyB = "\x83\x61";
    // The second byte of this name is a closing bracket when taken alone. A parser that looked at
    // single bytes would end the section name there.
    const char* section = "\x83\x5d\x83\x5c";
    // The value holds an equals sign of its own: only the first one on the line separates key from
    // value.
    const char* value = "\x83\x5c\x83\x5d=\x82\xa0 \xb1\xb2";
    CProfileFile& profile = Open();
    ASSERT_TRUE(profile.WriteString(section, keyA, value));
    ASSERT_TRUE(profile.WriteString(section, keyB, "other"));
    EXPECT_EQ(ReadBytes(File()),
              std::string("[") + section + "]\n" + keyA + "=" + value + "\n" + keyB + "=other\n");

    CProfileFile& again = Open();
    EXPECT_EQ(again.GetString(section, keyA), value);
    EXPECT_EQ(again.GetString(section, keyB), "other"); // trail bytes are never case-folded
}

TEST_F(ProfileFileTest, WritesKeepUnknownLinesAndLineBreaks) {
    // The last line has no line break on purpose. Adding a section must first end that line, or
    // the new header would be glued to y=2.
    dir.Write("test.INI", "; my settings\r\n"
                          "[A]\r\n"
                          "x=1\r\n"
                          "stray line\r\n"
                          "\r\n"
                          "[B]\r\n"
                          "y=2");
    CProfileFile& profile = Open();
    // The key is found without regard to case, and the line keeps the spelling it had: x=10, not
    // X=10.
    ASSERT_TRUE(profile.WriteString("a", "X", "10"));
    // A new key goes after the last line of its section that is not blank, so the empty line
    // before [B] still separates the sections.
    ASSERT_TRUE(profile.WriteString("A", "z", "3"));
    ASSERT_TRUE(profile.WriteString("C", "w", "4"));
    EXPECT_EQ(ReadBytes(File()), "; my settings\r\n"
                                 "[A]\r\n"
                                 "x=10\r\n"
                                 "stray line\r\n"
                                 "z=3\r\n"
                                 "\r\n"
                                 "[B]\r\n"
                                 "y=2\r\n"
                                 "[C]\r\n"
                                 "w=4\r\n");
}

TEST_F(ProfileFileTest, SectionsAreDeletedAndReplacedWhole) {
    dir.Write("test.INI", "[MetaString]\nold=1\nstray\n[Other]\nk=v\n[metastring]\nold2=2\n");
    CProfileFile& profile = Open();
    // Replacing takes away the stray line and the second section of the same name too; otherwise
    // old2 would come to light once the first was deleted. The entries keep the order given, not a
    // sorted one.
    ASSERT_TRUE(profile.ReplaceSection("MetaString", {{"b", "2"}, {"a", " 1 "}}));
    EXPECT_EQ(ReadBytes(File()), "[MetaString]\nb=2\na= 1 \n[Other]\nk=v\n");
    EXPECT_EQ(profile.GetKeys("METASTRING"), (std::vector<std::string>{"b", "a"}));
    // The blanks around the value are written to the file as given, and dropped only when it is
    // read.
    EXPECT_EQ(profile.GetString("MetaString", "a"), "1");

    ASSERT_TRUE(profile.DeleteSection("metaSTRING"));
    EXPECT_EQ(ReadBytes(File()), "[Other]\nk=v\n");
    // Replacing with no entries still writes the header, so an empty section is something other
    // than a deleted one.
    ASSERT_TRUE(profile.ReplaceSection("MetaString", {}));
    EXPECT_EQ(ReadBytes(File()), "[Other]\nk=v\n[MetaString]\n");
    EXPECT_TRUE(profile.GetKeys("MetaString").empty());
}

TEST_F(ProfileFileTest, DeletingAMissingSectionWritesNothing) {
    EXPECT_TRUE(Open().DeleteSection("Nothing"));
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(ProfileFileTest, OneSharedCopyPerPath) {
    CProfileFile& a = Open();
    // The folder sub is never made, so the two spellings must be matched without its existing. Two
    // objects for one file would each hold a copy, and a write through one would be unseen by the
    // other.
    CProfileFile& b = CProfileFile::Open((dir.path() / "sub/../test.INI").string());
    EXPECT_EQ(&a, &b);
    ASSERT_TRUE(a.WriteString("S", "k", "v"));
    EXPECT_EQ(b.GetString("S", "k"), "v");
    EXPECT_NE(&a, &Open("other.INI"));
}

TEST_F(ProfileFileTest, ManyReadsCostOneParse) {
    std::string text = "[S]\n";
    for (int i = 0; i < 500; ++i)
        text += "k" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    dir.Write("test.INI", text);
    CProfileFile& profile = Open();
    for (int i = 0; i < 500; ++i)
        ASSERT_EQ(profile.GetInt("S", ("k" + std::to_string(i)).c_str(), -1), i);
    EXPECT_EQ(profile.ParseCount(), 1);
    ASSERT_TRUE(profile.WriteInt("S", "k0", 42)); // our own write needs no reparse
    EXPECT_EQ(profile.GetInt("S", "k0", -1), 42);
    EXPECT_EQ(profile.ParseCount(), 1);
}

TEST_F(ProfileFileTest, ChangesByAnotherProgramAreTakenInOnOpenAndWrite) {
    dir.Write("test.INI", "[S]\nk=old\n");
    EXPECT_EQ(Open().GetString("S", "k"), "old");
    dir.Write("test.INI", "[S]\nk=new\n"); // same size, in place, likely within one clock tick
    EXPECT_EQ(Open().GetString("S", "k"), "new");
    // Three calls of Open have cost two parses: the first read the file, the second found it
    // changed, and this one found nothing new.
    EXPECT_EQ(Open().ParseCount(), 2);

    // No Open follows the outside change here, so the write itself must look at the file again
    // first. Writing from the older copy would drop mine=1.
    CProfileFile& held = Open();
    dir.Write("test.INI", "[S]\nk=new\nmine=1\n");
    ASSERT_TRUE(held.WriteString("S", "k", "ours"));
    EXPECT_EQ(ReadBytes(File()), "[S]\nk=ours\nmine=1\n");
}

TEST_F(ProfileFileTest, BatchWritesTheFileOnceAtTheEnd) {
    CProfileFile& profile = Open();
    {
        ProfileBatch batch(profile);
        for (int i = 0; i < 300; ++i)
            ASSERT_TRUE(profile.WriteInt("S", ("k" + std::to_string(i)).c_str(), i));
        {
            // Committing an inner batch succeeds but writes nothing while the outer one is open,
            // which the check for the missing file below confirms.
            ProfileBatch inner(profile);
            ASSERT_TRUE(profile.WriteString("T", "x", "y"));
            EXPECT_TRUE(inner.Commit());
        }
        EXPECT_EQ(profile.GetInt("S", "k299", -1), 299); // reads see the pending writes
        EXPECT_FALSE(std::filesystem::exists(File()));
        EXPECT_TRUE(batch.Commit());
    }
    std::string bytes = ReadBytes(File());
    // A search backwards from position 0 can match only at the start, so this asks whether the
    // file begins with these lines.
    EXPECT_EQ(bytes.rfind("[S]\nk0=0\nk1=1\n", 0), 0u);
    EXPECT_NE(bytes.find("k299=299\n[T]\nx=y\n"), std::string::npos);
}

TEST_F(ProfileFileTest, WriteBelowARegularFileFailsAndIsReported) {
    dir.Write("plain", "not a folder");
    CProfileFile& profile = CProfileFile::Open((dir.path() / "plain/settings/x.INI").string());
    EXPECT_EQ(profile.GetString("S", "k", "d"), "d");
    EXPECT_FALSE(profile.WriteString("S", "k", "v"));
    EXPECT_FALSE(profile.LastError().IsEmpty());
    EXPECT_EQ(profile.GetString("S", "k", "d"), "d"); // memory holds what the disk holds

    // In a batch the write changes only memory and so succeeds; the failure shows at Commit, which
    // also takes the pending value back. A caller must therefore look at the result of Commit, not
    // just of each write.
    ProfileBatch batch(profile);
    EXPECT_TRUE(profile.WriteString("S", "k", "v"));
    EXPECT_FALSE(batch.Commit());
    EXPECT_EQ(profile.GetString("S", "k", "d"), "d");
    EXPECT_EQ(ReadBytes(dir.path() / "plain"), "not a folder");
}

TEST_F(ProfileFileTest, AnUnreadableFileIsNeverOverwritten) {
    std::filesystem::create_directories(File() / "inside"); // a folder where the file should be
    CProfileFile& profile = Open();
    EXPECT_EQ(profile.GetString("S", "k", "d"), "d");
    EXPECT_FALSE(profile.LastError().IsEmpty());
    // Content that could not be read would be lost by writing, so the write is refused rather than
    // started from an empty copy.
    EXPECT_FALSE(profile.WriteString("S", "k", "v"));
    EXPECT_TRUE(std::filesystem::is_directory(File() / "inside"));
}

// A FIFO in the settings file's place would hold the program up at its start: it is an
// unreadable file, and is never written over.
TEST_F(ProfileFileTest, AFifoInTheFilesPlaceIsUnreadableAndNothingWaits) {
    ASSERT_EQ(mkfifo(File().c_str(), 0600), 0);
    // Opening a FIFO for reading normally blocks until a writer comes, so the deadline has to be
    // running before the profile is opened.
    FifoDeadline deadline(File().string());
    CProfileFile& profile = Open();
    EXPECT_EQ(profile.GetString("S", "k", "d"), "d");
    const Reason& error = profile.LastError();
    ASSERT_FALSE(error.IsEmpty());
    // The reason is built of pieces: the first says what failed, the last says why.
    EXPECT_EQ(error.FirstId(), IDS_SETTINGS_CANNOT_READ);
    EXPECT_EQ(error.Pieces().back().id, IDS_NOT_REGULAR_FILE);
    EXPECT_FALSE(profile.WriteString("S", "k", "v"));
    EXPECT_FALSE(deadline.Finish()) << "waited for a writer";
    EXPECT_TRUE(std::filesystem::is_fifo(File()));
}

TEST_F(ProfileFileTest, ProfileWithoutFileRefusesWrites) {
    CProfileFile& profile = CProfileFile::Open("");
    EXPECT_EQ(profile.GetInt("S", "k", 3), 3);
    EXPECT_FALSE(profile.WriteString("S", "k", "v"));
    EXPECT_EQ(profile.GetInt("S", "k", 3), 3);
}

// A full disk, simulated with a file size limit (which binds root too): the write fails,
// the old file stays whole, and the copy in memory keeps the old content.
TEST_F(ProfileFileTest, FailedWriteLeavesOldFileIntact) {
    const std::string old = "[S]\nk=old\n";
    dir.Write("test.INI", old);
    // The limit and the signal setting hold for a whole process, so they are confined to a child
    // and the tests after this one can still write files.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        CProfileFile& profile = Open();
        bool readOld = profile.GetString("S", "k") == "old";
        // By default this signal ends the process when a write passes the limit. Ignored, it lets
        // the write return an error, as a full disk would.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4, 4};
        setrlimit(RLIMIT_FSIZE, &limit);
        bool failed = !profile.WriteString("S", "k", "a much longer value than four bytes");
        bool reported = !profile.LastError().IsEmpty();
        bool memoryOld = profile.GetString("S", "k") == "old";
        // A failed expectation in the child would not reach the parent, so the four findings
        // travel as the exit status. _exit runs no destructors and leaves the fixture to the
        // parent.
        _exit(readOld && failed && reported && memoryOld ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadBytes(File()), old);
}

// A process killed at any moment of its writes leaves either the old or the new file.
TEST_F(ProfileFileTest, KilledWriterLeavesOldOrNewContent) {
    auto contentOf = [](char generation) {
        std::string text = "[S]\n";
        for (int i = 0; i < 3000; ++i)
            text += "key" + std::to_string(i) + "=" + std::string(20, generation) + "\n";
        return text;
    };
    // The same section as contentOf, but as entries to write. The comparison after the first write
    // proves that the two forms agree, which the byte checks in the loop rely on.
    auto entriesOf = [](char generation) {
        ProfileEntries entries;
        for (int i = 0; i < 3000; ++i)
            entries.emplace_back("key" + std::to_string(i), std::string(20, generation));
        return entries;
    };
    const std::string a = contentOf('a'), b = contentOf('b');
    ASSERT_TRUE(Open().ReplaceSection("S", entriesOf('a')));
    ASSERT_EQ(ReadBytes(File()), a);
    const ProfileEntries entriesA = entriesOf('a'), entriesB = entriesOf('b');

    for (int round = 0; round < 12; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child inherits the parent's copy, which still holds generation a, while an
            // earlier round may have left b in the file. Open brings the copy up to date.
            CProfileFile& profile = Open();
            for (int i = 0;; ++i)
                profile.ReplaceSection("S", i % 2 ? entriesA : entriesB);
        }
        // The delay grows from 300 to 8000 microseconds over the rounds, so the kill falls on
        // different moments of the child's work.
        std::this_thread::sleep_for(std::chrono::microseconds(700 * round + 300));
        kill(child, SIGKILL);
        int status = 0;
        // The file is read only after the child is gone, so no write can still be under way. Both
        // generations have the same length, so the size alone would not show a mixture.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        std::string now = ReadBytes(File());
        EXPECT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes";
    }
}

} // namespace

// A private copy's writes stay in memory: the file keeps what it held, and changes made to
// the file meanwhile are not taken in.
TEST_F(ProfileFileTest, APrivateCopyKeepsItsWritesInMemory) {
    dir.Write("test.INI", "[S]\nk=old\n");
    CProfileFile& profile = Open();
    profile.MarkPrivateCopy();
    ASSERT_TRUE(profile.WriteString("S", "k", "new"));
    ASSERT_TRUE(profile.WriteString("T", "x", "y"));
    {
        // The batch ends without a Commit. Its write must still be kept in memory, as the last
        // line checks, and must not reach the file.
        ProfileBatch batch(profile);
        ASSERT_TRUE(profile.WriteString("T", "z", "w"));
    }
    EXPECT_EQ(ReadBytes(File()), "[S]\nk=old\n");
    dir.Write("test.INI", "[S]\nk=other\n");
    EXPECT_EQ(Open().GetString("S", "k"), "new");
    EXPECT_EQ(profile.GetString("T", "z"), "w");
}
