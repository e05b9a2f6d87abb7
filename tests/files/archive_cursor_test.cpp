// The archive cursor as the dive drives it: which members are searched, their chains, nested
// archives, the switches, and the extracted copies.
#include "archive_fixtures.h"
#include "core/text/StringTable.h"
#include "files/CDirWalker.h"
#include "files/archives/CArchiveCursor.h"
#include "files/archives/CArchiveManager.h"
#include "platform/StopToken.h"
#include "support/FakePorts.h"
#include "support/SearchLogCapture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A snapshot of the cursor taken at one step of a dive. The chains are copied into strings because
// the cursor reuses its own lists when it moves on, so a test can compare visits after the loop
// has ended.
struct Visit {
    std::string names; // nameChain
    std::string files; // fileChain
    std::string text;  // what the document holds ("" when not extracted)
    // False when the file from the walk is itself the document, as happens when its archive type
    // is not usable.
    bool inArchive;
};

// A library that fails its checks, as a missing or unusable archiver library does.
class BrokenLibrary : public IArchiverLibrary {
public:
    // This refusal is what makes the type unusable. The remaining methods exist to satisfy the
    // interface and report failure too, with a null listing or erFailed, so a call made despite
    // the failed load could not pass for a success.
    bool Load() override { return false; }
    std::unique_ptr<IMemberListing> OpenArchive(const ArchiveSource&) override { return nullptr; }
    int Extract(const ArchiveSource&, const char*, const char*, const char*) override {
        return erFailed;
    }
    int ReadMember(const ArchiveSource&, const char*, int, CMemberImage&) override {
        return erFailed;
    }
    void Release() override {}
};

// Builds a manager and a cursor over a temporary folder, with LZH and ZIP switched on and "*.txt"
// as the searched type. Tests either run a whole dive with Dive or step the cursor by hand, and
// call Prepare again when they need another selection.
class ArchiveCursorTest : public ::testing::Test {
protected:
    void SetUp() override {
        work = dir.str() + "/work";
        fs::create_directory(work);
        // The lambda reads the switches array at the time of the call instead of copying it, so a
        // test can change a switch after SetUp and the manager's answers follow.
        manager = std::make_unique<CArchiveManager>([this](int type) { return switches[type]; });
        manager->CreateArchivers(work.c_str());
        cursor = std::make_unique<CArchiveCursor>(*manager);
        Prepare("*.txt");
    }

    // The dive's preparation: the types with the usable archive patterns, one selection
    // test for the walk and the members.
    void Prepare(const char* types, bool listOnly = false) {
        CTokenList list(types);
        // Nested archives must pass the same selection as documents, so with both types on "*.txt"
        // is extended by the LZH and ZIP patterns. Without them a member such as y.zip would be
        // dropped before it could be entered.
        if (!listOnly)
            list.AddItems(manager->UsablePatterns());
        walker.Setup(FileClass::Document | FileClass::Other, list.GetText(), 0, 0, listOnly);
        // The walker is set up first because the cursor is handed the walker's filter. The second
        // argument is the opposite of listOnly here; a list-only test that wants archives entered
        // has to call the cursor's Setup again.
        cursor->Setup(listOnly, !listOnly, walker.filter);
    }

    // The dive's loop over one file found by the walk; `remain` as optFTRemain, each member
    // counted as searched without a hit.
    std::vector<Visit> Dive(const std::string& file, int remain = 1) {
        // The cursor keeps a pointer to this local, so a test that steps the cursor after Dive has
        // returned must first point cursor->current at a file of its own.
        CDFile current(file.c_str());
        cursor->current = &current;
        std::vector<Visit> visits;
        for (bool more = cursor->StartFile(); more; more = cursor->NextFile()) {
            // Everything is recorded before DeleteSearchedCopy, which may remove the very copy
            // that DocumentText would read.
            visits.push_back({cursor->nameChain.GetText().c_str(),
                              cursor->fileChain.GetText().c_str(), DocumentText(current),
                              cursor->inArchive});
            // False means no hit. With remain 1 a copy is kept only for a hit, so neither 0 nor 1
            // leaves a member's copy behind after this loop.
            cursor->DeleteSearchedCopy(remain, false);
            // For a member, the cursor has set current to the path of the member's copy. It is put
            // back to the file from the walk before NextFile looks for the next member.
            current.SetPath(file.c_str());
        }
        return visits;
    }

    // What the dive reads: the member in memory, or the file `current` names.
    std::string DocumentText(const CDFile& current) {
        // A negative value means that no member is held in memory; the text then comes from the
        // path in current.
        int image = cursor->MemberImage();
        if (image < 0) {
            std::string path = current.path.c_str();
            // A path that is not absolute belongs to a member that was listed but not extracted,
            // and gives "". An empty path takes the same branch, since path[0] is then the
            // terminating null.
            return path[0] == '/' ? ReadBytes(DiskPath(path)) : "";
        }
        std::string text(4096, '\0');
        // pread reads from offset 0 whatever the descriptor's position and leaves that position
        // alone, so looking at the document does not disturb other readers. Text past 4096 bytes
        // is cut off, and a failed read gives an empty string.
        ssize_t got = pread(image, text.data(), text.size(), 0);
        text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
        return text;
    }

    std::vector<std::string> Names(const std::vector<Visit>& visits) {
        std::vector<std::string> names;
        for (const Visit& v : visits)
            names.push_back(v.names);
        return names;
    }

    // Members are destroyed in reverse order: the cursor goes before the manager it refers to, and
    // the manager cleans up its folders before the temporary folder itself is removed. Keep this
    // order when adding fields.
    TempDir dir;
    std::string work;
    // Indexed by archiver type. The two that start on are LZH and ZIP.
    int switches[kArchiverCount] = {1, 1, 0, 0};
    std::unique_ptr<CArchiveManager> manager;
    std::unique_ptr<CArchiveCursor> cursor;
    CDirWalker walker;
    FakePorts ports;
    SearchLogCapture log;
};

// c.doc matches neither "*.txt" nor an archive pattern, so one visit remains. Afterwards the
// cursor still tells where the archive lies: baseFolder is its folder with a closing slash, root
// the archive itself.
TEST_F(ArchiveCursorTest, OnlyMembersOfTheSearchedTypesAreSearched) {
    std::string archive = MakeLzh(dir, "a.lzh", {{"b.txt", "bee", ""}, {"c.doc", "sea", ""}});
    std::vector<Visit> visits = Dive(archive);
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0].names, "a.lzh;b.txt");
    EXPECT_EQ(visits[0].text, "bee");
    EXPECT_TRUE(visits[0].inArchive);
    EXPECT_EQ(std::string(cursor->baseFolder.path), dir.str() + "/");
    ASSERT_NE(cursor->root, nullptr);
    EXPECT_EQ(std::string(cursor->root->path), archive);
}

TEST_F(ArchiveCursorTest, MemberRecordDescribesTheSearchedMember) {
    // The third value is the member's attribute byte in hexadecimal: 21 is 0x20, archive, plus
    // 0x01, read-only, which the record must report. The size of 3 is the length of "bee".
    std::string archive = MakeLzh(dir, "a.lzh", {{"b.txt", "bee", "21"}});
    CDFile current(archive.c_str());
    cursor->current = &current;
    ASSERT_TRUE(cursor->StartFile());
    const FindRecord* record = cursor->MemberRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_STREQ(record->name, "b.txt");
    EXPECT_EQ(record->attributes, FileAttr::ReadOnly | FileAttr::Archive);
    EXPECT_EQ(record->sizeLow, 3u);
    // For a member directly in the outer archive the file chain has one entry, the same path that
    // current was given.
    EXPECT_EQ(std::string(cursor->fileChain.GetText()), std::string(current.path));
}

// e.zip is entered as well but holds nothing of a searched type, so it adds no visit and does not
// end the dive. After the last member of y.zip the cursor returns to the outer list and goes on
// with w.txt.
TEST_F(ArchiveCursorTest, ArchivesInsideArchivesAreEntered) {
    std::string inner =
        MakeZip(dir, "src/y.zip", {{"z1.txt", "zed one", ""}, {"z2.txt", "zed two", ""}});
    std::string empty = MakeZip(dir, "src/e.zip", {{"e.doc", "not searched", ""}});
    std::string archive = MakeLzh(
        dir, "x.lzh",
        {{"e.zip", ReadBytes(empty), ""}, {"y.zip", ReadBytes(inner), ""}, {"w.txt", "w", ""}});
    std::vector<Visit> visits = Dive(archive);
    EXPECT_EQ(Names(visits), (std::vector<std::string>{"x.lzh;y.zip;z1.txt", "x.lzh;y.zip;z2.txt",
                                                       "x.lzh;w.txt"}));
    ASSERT_EQ(visits.size(), 3u);
    EXPECT_EQ(visits[0].text, "zed one");
    EXPECT_EQ(visits[1].text, "zed two");
    // The copy of y.zip comes first in the file chain, then the copy of the member: both are
    // read in memory, and neither is written.
    CTokenList files(visits[0].files.c_str());
    EXPECT_EQ(files.GetCount(), 2);
    EXPECT_EQ(std::string(CDFile(files.GetAt(0)).GetFileName()), "y.zip");
    EXPECT_FALSE(PathExists(files.GetAt(0).c_str()));
    EXPECT_FALSE(PathExists(files.GetAt(1).c_str()));
}

TEST_F(ArchiveCursorTest, MembersWithoutAnyAttributeLetterAreNotSelected) {
    // In the DOS attribute byte 0x10 marks a folder and 0x20 the archive bit. 00 sets nothing and
    // 10 only the folder bit, so just the member with 20 is selected.
    std::string archive = MakeLzh(
        dir, "a.lzh", {{"none.txt", "x", "00"}, {"folder.txt", "x", "10"}, {"ok.txt", "y", "20"}});
    EXPECT_EQ(Names(Dive(archive)), std::vector<std::string>{"a.lzh;ok.txt"});
}

TEST_F(ArchiveCursorTest, JapaneseMemberNamesKeepTheirBytes) {
    // The second byte of this Shift_JIS character is 0x5C, the ASCII backslash. Code that looks
    // for separators byte by byte would split the name in the middle of the character.
    const std::string hyo = "\x95\x5C.txt";
    // Windows code page 932 has two codes for this character, so converting the name to Unicode
    // and back could return different bytes.
    const std::string nearlyEqual = "\x87\x90.txt";
    std::string lzh = MakeLzh(dir, "j.lzh", {{hyo, "hyo", ""}, {nearlyEqual, "nearly", ""}});
    std::string zip =
        MakeZip(dir, "j.zip", {{"dir\\" + hyo, "hyo", ""}, {nearlyEqual, "nearly", ""}});
    EXPECT_EQ(Names(Dive(lzh)), (std::vector<std::string>{"j.lzh;" + hyo, "j.lzh;" + nearlyEqual}));
    std::vector<Visit> visits = Dive(zip);
    // The real separator in "dir\" comes out as a slash, while the equal byte inside the character
    // stays as it was.
    EXPECT_EQ(Names(visits),
              (std::vector<std::string>{"j.zip;dir/" + hyo, "j.zip;" + nearlyEqual}));
    ASSERT_EQ(visits.size(), 2u);
    EXPECT_EQ(visits[0].text, "hyo");
    EXPECT_EQ(visits[1].text, "nearly");
}

TEST_F(ArchiveCursorTest, ArchivesAreNeverEnteredWithBothSwitchesOff) {
    switches[atLzh] = switches[atZip] = 0;
    EXPECT_FALSE(manager->AnyUsable());
    EXPECT_EQ(std::string(manager->UsablePatterns()), "");
    // The archive patterns are asked for by hand, because UsablePatterns is now empty and Prepare
    // adds nothing. The archives are therefore selected as ordinary files.
    Prepare("*.txt;*.lzh;*.zip");
    for (const std::string& archive : {MakeLzh(dir, "a.lzh", {{"b.txt", "x", ""}}),
                                       MakeZip(dir, "a.zip", {{"b.txt", "x", ""}})}) {
        std::vector<Visit> visits = Dive(archive);
        ASSERT_EQ(visits.size(), 1u) << archive;
        EXPECT_FALSE(visits[0].inArchive);
        EXPECT_EQ(visits[0].text, ReadBytes(archive)); // the archive itself is the document
    }
    // CreateArchivers has already run, so this also shows that preparing the manager and searching
    // plain files leave nothing in the work folder.
    EXPECT_TRUE(fs::is_empty(work));
}

TEST_F(ArchiveCursorTest, OneSwitchLeavesTheOtherType) {
    // CreateArchivers is not called again: the answers below depend on the switch being read when
    // the question is asked.
    switches[atLzh] = 0;
    EXPECT_TRUE(manager->AnyUsable());
    EXPECT_EQ(std::string(manager->UsablePatterns()), "*.zip");
    EXPECT_FALSE(manager->CanHandle("LZH", true));
    EXPECT_TRUE(manager->CanHandle("ZIP", true));
    EXPECT_FALSE(manager->CanHandle("zip", false));
}

TEST(ArchiveManagerLibraries, ATypeWhoseLibraryFailsItsChecksIsUnusable) {
    TempDir dir;
    // Every switch is on, so an unusable type below cannot be explained by its switch.
    CArchiveManager manager([](int) { return 1; },
                            [](int type) -> std::unique_ptr<IArchiverLibrary> {
                                if (type == atLzh)
                                    return std::make_unique<BrokenLibrary>();
                                return MakeArchiverLibrary(type);
                            });
    manager.CreateArchivers(dir.str().c_str());
    EXPECT_FALSE(manager.IsUsable(atLzh));
    EXPECT_TRUE(manager.IsUsable(atZip));
    EXPECT_FALSE(manager.IsUsable(atArj));
    EXPECT_FALSE(manager.IsUsable(atDocument));
    EXPECT_EQ(std::string(manager.UsablePatterns()), "*.zip");

    // Its archives are searched as plain files.
    std::string archive = MakeLzh(dir, "a.lzh", {{"b.txt", "x", ""}});
    CDFile current(archive.c_str());
    CArchiveCursor cursor(manager);
    cursor.current = &current;
    // A null archive is how an unusable type shows itself. StartFile then offers the file itself
    // as the one document, and NextFile has nothing further.
    EXPECT_EQ(manager.GetArchive(current, true), nullptr);
    EXPECT_TRUE(cursor.StartFile());
    EXPECT_FALSE(cursor.inArchive);
    EXPECT_FALSE(cursor.NextFile());
}

// The name chains are equal because they start at the archive's bare name; the file chains must
// differ, or the second dive could read the copy that belongs to the first archive.
TEST_F(ArchiveCursorTest, SameNamedArchivesInDifferentFoldersStayApart) {
    std::string first = MakeLzh(dir, "one/a.lzh", {{"b.txt", "first", ""}});
    std::string second = MakeLzh(dir, "two/a.lzh", {{"b.txt", "second", ""}});
    std::vector<Visit> a = Dive(first);
    std::vector<Visit> b = Dive(second);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(a[0].text, "first");
    EXPECT_EQ(b[0].text, "second");
    EXPECT_NE(a[0].files, b[0].files);
    EXPECT_EQ(a[0].names, b[0].names);
}

TEST_F(ArchiveCursorTest, ListOnlyDivesListMembersWithoutExtractingThem) {
    std::string inner = MakeZip(dir, "src/y.zip", {{"z.txt", "zed", ""}});
    std::string archive =
        MakeLzh(dir, "x.lzh", {{"b.txt", "bee", ""}, {"y.zip", ReadBytes(inner), ""}});
    Prepare("*.*", true);
    // Prepare passed false as the second argument for a list-only dive; this call repeats the
    // setup with true, so that the members are listed.
    cursor->Setup(true, true, walker.filter);
    std::vector<Visit> visits = Dive(archive);
    EXPECT_EQ(Names(visits), (std::vector<std::string>{"x.lzh;b.txt", "x.lzh;y.zip;z.txt"}));
    ASSERT_EQ(visits.size(), 2u);
    // A member of the outer archive has no copy to name. For z.txt the chain stops at y.zip, since
    // the member itself is not extracted.
    EXPECT_EQ(visits[0].files, "");
    // Only the nested archive was extracted, to list its members.
    CTokenList files(visits[1].files.c_str());
    EXPECT_EQ(files.GetCount(), 1);
    EXPECT_EQ(std::string(CDFile(files.GetAt(0)).GetFileName()), "y.zip");
}

TEST_F(ArchiveCursorTest, CopiesAreKeptAndDeletedAsTheRemainOptionSays) {
    std::string archive = MakeLzh(dir, "a.lzh", {{"b.txt", "bee", ""}});
    CDFile current(archive.c_str());
    cursor->current = &current;
    // A member is read into memory; its copy is written only when the option keeps it, and
    // a copy kept is what the next dive reads, and deletes when the option says so.
    struct Case {
        int remain;
        bool linesFound;
        bool before;
        // The cases share one copy on disk and depend on their order: before in one row is stays
        // in the row above. The third row writes the copy for its hit, the fourth finds and keeps
        // it, the fifth has no hit and deletes it.
        bool stays;
    } cases[] = {{0, true, false, false},
                 {0, false, false, false},
                 {1, true, false, true},
                 {1, true, true, true},
                 {1, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.remain) + " " + std::to_string(c.linesFound));
        current.SetPath(archive.c_str());
        // The manager keeps the archive open between cases, already moved past its only member.
        // Rewinding lets StartFile deliver b.txt again.
        manager->RewindAll();
        ASSERT_TRUE(cursor->StartFile());
        std::string copy = current.path.c_str();
        EXPECT_EQ(PathExists(copy), c.before);
        // Memory and disk exclude each other here: when a copy already exists it is read, and no
        // image is made.
        EXPECT_EQ(cursor->MemberImage() >= 0, !c.before);
        EXPECT_EQ(DocumentText(current), "bee");
        cursor->DeleteSearchedCopy(c.remain, c.linesFound);
        EXPECT_EQ(PathExists(copy), c.stays);
        if (c.stays) {
            EXPECT_EQ(ReadBytes(copy), "bee");
        }
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(ArchiveCursorTest, ExtractForOpenMakesTheCopyAgain) {
    std::string inner = MakeZip(dir, "src/y.zip", {{"z.txt", "zed", ""}});
    std::string archive = MakeLzh(dir, "x.lzh", {{"y.zip", ReadBytes(inner), ""}});
    // With remain 0 the dive leaves no copy, so ExtractForOpen has to rebuild the whole chain from
    // the names, first y.zip and then z.txt. The copies must land on the paths the dive reported.
    std::vector<Visit> visits = Dive(archive, 0);
    ASSERT_EQ(visits.size(), 1u);
    CTokenList files(visits[0].files.c_str());
    ASSERT_FALSE(PathExists(files.GetAt(1).c_str()));

    CDFile file;
    CTokenList fileChain("");
    ASSERT_TRUE(manager->ExtractForOpen(file, (dir.str() + "/").c_str(),
                                        CTokenList("x.lzh;y.zip;z.txt"), fileChain));
    EXPECT_EQ(ReadBytes(file.path.c_str()), "zed");
    EXPECT_EQ(std::string(fileChain.GetText()), visits[0].files);

    // A chain can fail at its last link, a member that is not there, or at its first, an archive
    // that does not exist. Both return false.
    EXPECT_FALSE(manager->ExtractForOpen(file, (dir.str() + "/").c_str(),
                                         CTokenList("x.lzh;y.zip;q.txt"), fileChain));
    EXPECT_FALSE(manager->ExtractForOpen(file, (dir.str() + "/").c_str(),
                                         CTokenList("none.lzh;a.txt"), fileChain));
}

TEST_F(ArchiveCursorTest, TheMemberListIsReadOncePerRun) {
    std::string archive = MakeLzh(dir, "a.lzh", {{"b.txt", "bee", ""}});
    CDFile file(archive.c_str());
    CArchiveFile* opened = manager->GetArchive(file, true);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(ports.panes[0], "a.lzh Scan....");
    // The archive is replaced under the same path by one with two other members. The manager still
    // returns the same object with the old list, so a change on disk during a run goes unnoticed.
    MakeLzh(dir, "a.lzh", {{"new.txt", "new", ""}, {"other.txt", "other", ""}});
    EXPECT_EQ(manager->GetArchive(file, true), opened);
    ASSERT_EQ(opened->members.size(), 1u);
    EXPECT_STREQ(opened->members[0].name, "b.txt");
}

TEST_F(ArchiveCursorTest, ExtractionShowsItsStatusAndSkipsAnExistingCopy) {
    std::string archive = MakeLzh(dir, "a.lzh", {{"b.txt", "bee", ""}});
    ASSERT_EQ(Dive(archive).size(), 1u);
    std::string expected = std::string("a.lzh;b.txt ") + LoadStringText(IDS_EXTRACTING) + "...OK";
    EXPECT_EQ(ports.panes[0], expected);

    // A copy that stays (optFTRemain 1 with a hit) is read instead of the member.
    CDFile current(archive.c_str());
    cursor->current = &current;
    manager->RewindAll();
    ASSERT_TRUE(cursor->StartFile());
    // A hit with remain 1 makes the cursor write the copy, which gives the next step a file to
    // overwrite.
    cursor->DeleteSearchedCopy(1, true);
    // Contents that differ from the member's "bee" show which of the two was read.
    WriteBytes(current.path.c_str(), "kept copy");
    // Emptying the panes makes the last check meaningful: pane 0 stays unset only if no extraction
    // reported its status.
    ports.panes.clear();
    manager->RewindAll();
    current.SetPath(archive.c_str());
    ASSERT_TRUE(cursor->StartFile());
    EXPECT_EQ(ReadBytes(current.path.c_str()), "kept copy");
    EXPECT_EQ(ports.panes.count(0), 0u);
}

TEST_F(ArchiveCursorTest, MemberPatternsWidenTheSelection) {
    std::string archive = MakeLzh(dir, "a.lzh", {{"b.txt", "bee", ""}, {"c.doc", "sea", ""}});
    // The searched types are still "*.txt" from SetUp and no new Prepare follows; the manager's
    // patterns alone let c.doc in.
    manager->SetMemberPatterns(CTokenList("*.*"));
    EXPECT_EQ(Names(Dive(archive)), (std::vector<std::string>{"a.lzh;b.txt", "a.lzh;c.doc"}));
}

TEST_F(ArchiveCursorTest, EscapeDuringAnExtractionEndsTheFile) {
    std::string archive = MakeLzh(dir, "a.lzh", {{"b.txt", "bee", ""}, {"c.txt", "sea", ""}});
    CStopToken stop;
    cursor->stop = &stop;
    // The event is waiting when the first extraction starts, so StartFile already fails and not
    // even b.txt is visited.
    ports.events = {PumpEvent::Escape};
    EXPECT_TRUE(Dive(archive).empty());
    EXPECT_TRUE(stop.Requested()); // the dive stops too
}

TEST_F(ArchiveCursorTest, ADiveMakesNoFolderPerArchive) {
    std::string inner = MakeZip(dir, "src/y.zip", {{"z.txt", "zed", ""}});
    for (int remain : {0, 1})
        Dive(MakeLzh(dir, "a.lzh", {{"b.txt", "bee", ""}, {"y.zip", ReadBytes(inner), ""}}),
             remain);
    // The run's folder holds its owner mark alone.
    ASSERT_FALSE(std::string(manager->WorkFolder()).empty());
    for (const fs::directory_entry& entry : fs::directory_iterator(manager->WorkFolder().c_str()))
        EXPECT_TRUE(entry.is_regular_file()) << entry.path();
}

TEST_F(ArchiveCursorTest, DestroyingTheManagerRemovesTheExtractionFolders) {
    Dive(MakeLzh(dir, "a.lzh", {{"b.txt", "bee", ""}, {"c.txt", "sea", ""}}));
    EXPECT_FALSE(fs::is_empty(work));
    // The cursor was built on a reference to the manager and has to go first.
    cursor.reset();
    manager.reset();
    EXPECT_TRUE(fs::is_empty(work));
}

// An archive of three nested archives of three members each.
std::string MakeNestedFan(const TempDir& dir) {
    std::vector<FixtureMember> outer;
    for (std::string n : {"1", "2", "3"}) {
        std::string inner =
            MakeZip(dir, "src/y" + n + ".zip",
                    {{"a.txt", "aaa", ""}, {"b.txt", "bbb", ""}, {"c.txt", "ccc", ""}});
        outer.push_back({"y" + n + ".zip", ReadBytes(inner), ""});
    }
    return MakeLzh(dir, "x.lzh", outer);
}

// The first cap counts nested archives too: y1.zip and its three members make 4, so y2.zip is the
// first left out. The second applies to each nested archive, giving 3 times 2 visits. For the
// third, y1.zip uses zipBytes, a.txt and b.txt add 6, and c.txt would reach 9, over the 7 allowed.
TEST_F(ArchiveCursorTest, MembersPastACapAreLoggedAndLeftOutWhileTheDiveGoesOn) {
    struct Case {
        const char* what;
        ArchiveCaps caps;
        size_t visits;
        const char* firstSkipped; // the member named by the first log line
        int cap;                  // the reason's text
    };
    std::string archive = MakeNestedFan(dir);
    uint64_t zipBytes = fs::file_size(dir.str() + "/src/y1.zip");
    const Case cases[] = {
        {"members of the dive", {.members = 4}, 3, "y2.zip", IDS_DIVE_MEMBER_CAP},
        {"members of a nested archive", {.nestedMembers = 2}, 6, "c.txt", IDS_NESTED_MEMBER_CAP},
        {"bytes of the dive", {.bytes = zipBytes + 7}, 2, "c.txt", IDS_DIVE_BYTES_CAP},
    };
    for (const Case& c : cases) {
        cursor->caps = c.caps;
        // The counts have to start afresh for each case; with the bytes of the earlier dives still
        // counted, the last case could not reach its two visits.
        Prepare("*.txt");
        log.Clear();
        std::vector<Visit> visits = Dive(archive);
        EXPECT_EQ(visits.size(), c.visits) << c.what;
        ASSERT_FALSE(log.lines.empty()) << c.what;
        // The semicolon before and the bracket after the name tie the match to the last link of
        // the chain, so an archive named earlier in the line does not count.
        EXPECT_NE(log.lines[0].find(std::string(";") + c.firstSkipped + " ("), std::string::npos)
            << log.lines[0];
        EXPECT_EQ(log.reasons[0].FirstId(), c.cap) << log.lines[0];
    }
}

TEST_F(ArchiveCursorTest, AFinishedNestedArchiveIsReleasedWithItsCopies) {
    std::string archive = MakeNestedFan(dir);
    EXPECT_EQ(Dive(archive).size(), 9u);
    EXPECT_EQ(manager->OpenArchives(), 1); // the outermost one, for the next dive
    // Only the outermost archive's extraction folder is left, holding the nested archives.
    int folders = 0;
    // The iterator does not descend, so this counts folders directly under work.
    for (const auto& entry : fs::directory_iterator(work))
        folders += entry.is_directory();
    EXPECT_EQ(folders, 1);
}

} // namespace
