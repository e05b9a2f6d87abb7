// The archiver libraries on libarchive: member names as stored bytes, attributes, DOS times,
// extraction, and damaged archives failing cleanly.
#include "archive_fixtures.h"
#include "core/text/StringTable.h"
#include "files/archives/LibarchiveLibrary.h"
#include "files/archives/MemberImage.h"
#include "files/archives/ZipCentralDirectory.h"
#include "platform/FileTime.h"
#include "platform/StringIds.h"
#include "support/FakePorts.h"
#include "support/FifoDeadline.h"
#include "support/SearchLogCapture.h"

#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The trail byte equals an ASCII backslash. Code that swaps separators byte by byte would split
// this one character, so names built from it show whether paths are walked by character.
const std::string kHyo = "\x95\x5C";          // 表, trail byte 0x5C
// CP932 holds this character twice, also as 81 E0, and a trip through Unicode and back gives that
// other code. The name therefore survives only if its stored bytes are kept as they are.
const std::string kNearlyEqual = "\x87\x90";  // ≒ of the NEC row 13
const std::string kIbmExtension = "\xED\x40"; // 纊 of the NEC-selected IBM extension

// Each test gets a fresh fixture with its own temporary folder, an empty work folder, and both
// libraries loaded. A test builds an archive under `dir`, runs it through List and Extract, then
// checks the result code, the copy in `work` and the captured log. The archives lie beside the
// work folder, not in it, so tests may demand that `work` stays empty.
class ArchiveLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // DOS times carry no zone. Fixing one without daylight saving before anything is built or
        // read keeps their conversion the same on every machine.
        UseJapanTime();
        work = dir.str() + "/work";
        std::filesystem::create_directory(work);
        // A failed ASSERT in SetUp keeps the test body from running, so no test works with a
        // library that did not load.
        ASSERT_TRUE(lzh.Load());
        ASSERT_TRUE(zip.Load());
    }

    // Collects members until Next returns false. An archive that cannot be opened and one that
    // breaks off both just give a shorter list, so tests tell them from a good archive by the log.
    std::vector<ArchiveMemberInfo> List(IArchiverLibrary& library, const std::string& archive) {
        std::vector<ArchiveMemberInfo> members;
        auto listing = library.OpenArchive({archive.c_str()});
        ArchiveMemberInfo member;
        while (listing && listing->Next(member))
            members.push_back(member);
        return members;
    }

    // Extracts to `work`/`copy`. The default name is the same on each call, so a test that
    // extracts several members and expects some to leave nothing has to mind what an earlier call
    // left there, or pass its own name.
    int Extract(IArchiverLibrary& library, const std::string& archive, const std::string& member,
                const std::string& copy = "copy") {
        return library.Extract({archive.c_str()}, member.c_str(), work.c_str(),
                               (work + "/" + copy).c_str());
    }

    TempDir dir;
    std::string work;
    CLibarchiveLibrary lzh{ArchiveFormat::Lzh};
    CLibarchiveLibrary zip{ArchiveFormat::Zip};
    // Holds the log lines as text and their reasons as ids. Lines pile up over a whole test, so
    // loops that count them clear the capture for each case.
    SearchLogCapture log;
    // Feeds the events an extraction sees when it pumps, and counts the pumps;
    // EscapeStopsTheExtraction relies on both.
    FakePorts ports;
};

class LzhLevelTest : public ArchiveLibraryTest, public ::testing::WithParamInterface<int> {};

TEST_P(LzhLevelTest, NamesKeepTheirBytes) {
    std::string archive = MakeLzh(dir, "a.lzh",
                                  {{kHyo + ".txt", "one", ""},
                                   {kNearlyEqual + ".txt", "two", ""},
                                   {kIbmExtension + ".txt", "three", ""},
                                   {"dir\\" + kHyo + "\\sub.txt", "four", ""}},
                                  GetParam());
    std::vector<ArchiveMemberInfo> members = List(lzh, archive);
    ASSERT_EQ(members.size(), 4u);
    // Only true separators change. The stored bytes of the last name are "dir", 5C, 95 5C, 5C,
    // "sub.txt": the first and third 5C become '/', the second belongs to the character and stays.
    const std::string expected[] = {kHyo + ".txt", kNearlyEqual + ".txt", kIbmExtension + ".txt",
                                    "dir/" + kHyo + "/sub.txt"};
    for (std::size_t i = 0; i < members.size(); ++i) {
        EXPECT_EQ(members[i].path, expected[i]) << i;
        EXPECT_EQ(members[i].attributes, "A") << i;
    }
    EXPECT_EQ(members[2].size, 5u);
    // An empty log shows that no name was skipped or reported on the way.
    EXPECT_TRUE(log.lines.empty());

    // The member is asked for by its listed path, with '/', although the archive stores
    // backslashes: listing and extraction must normalize names alike.
    ASSERT_EQ(Extract(lzh, archive, expected[3]), erOk);
    EXPECT_EQ(ReadBytes(work + "/copy"), "four");
}

INSTANTIATE_TEST_SUITE_P(HeaderLevels, LzhLevelTest, ::testing::Values(0, 1, 2));

// Level 1 keeps 0x20 in the base header; its attribute, as level 2's, is an extended header.
class LzhAttributeTest : public ArchiveLibraryTest, public ::testing::WithParamInterface<int> {};

TEST_P(LzhAttributeTest, AttributesComeFromTheHeader) {
    // The hex byte is a sum of DOS bits: 01 gives R, 02 H, 04 S, 10 D and 20 A. So 23 is 20 + 02 +
    // 01 and lists as "RHA"; the letters keep a fixed order, whatever the bits.
    struct Case {
        const char* attribute;
        const char* letters;
    } cases[] = {{"21", "RA"}, {"23", "RHA"}, {"06", "HS"}, {"00", ""}, {"10", "D"}};
    std::vector<FixtureMember> members;
    for (const Case& c : cases)
        members.push_back({std::string("m") + c.attribute, "x", c.attribute});
    std::vector<ArchiveMemberInfo> listed = List(lzh, MakeLzh(dir, "a.lzh", members, GetParam()));
    ASSERT_EQ(listed.size(), std::size(cases));
    for (std::size_t i = 0; i < listed.size(); ++i)
        EXPECT_EQ(listed[i].attributes, cases[i].letters) << cases[i].attribute;
}

// Level 1 is covered by LevelOneAttributeHeader below, whose members are put together by hand.
INSTANTIATE_TEST_SUITE_P(HeaderLevels, LzhAttributeTest, ::testing::Values(0, 2));

// The headers are read in one piece of a kilobyte; an attribute header behind a longer name
// lies beyond it.
TEST_F(ArchiveLibraryTest, LzhAttributeBehindALongNameIsFound) {
    // The name alone, 1504 bytes, is longer than a kilobyte, so the attribute header behind it
    // cannot be in the first piece.
    std::string name = std::string(1500, 'n') + ".txt";
    std::string archive = MakeLzh(dir, "a.lzh", {{name, "x", "23"}, {"b.txt", "y", "21"}}, 2);
    std::vector<ArchiveMemberInfo> listed = List(lzh, archive);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].path, name);
    EXPECT_EQ(listed[0].attributes, "RHA");
    // The second member shows that the reader finds the next header at the right place after the
    // long one.
    EXPECT_EQ(listed[1].attributes, "RA");
}

// Works bit by bit from the low end, starts at 0 and inverts nothing at the end. Empty data gives
// 0, and the single byte 0x01 gives 0xC0C1.
uint16_t Crc16(const std::string& data) {
    uint16_t crc = 0;
    for (unsigned char byte : data) {
        crc ^= byte;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0xA001)
                            : static_cast<uint16_t>(crc >> 1);
    }
    return crc;
}

// A stored level-1 member whose attribute is an extended header (0x40).
std::string LevelOneMember(const std::string& name, const std::string& data,
                           unsigned char attribute) {
    // Low byte first, and only the low 16 bits are kept: 0x1234 becomes 34 12. le32 builds on it,
    // low half first.
    auto le16 = [](uint32_t v) {
        return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF)};
    };
    auto le32 = [&](uint32_t v) { return le16(v & 0xFFFF) + le16(v >> 16); };
    // Five bytes: the type, two for the attribute, and two for the size of the next extended
    // header. That last size is 0, which ends the chain.
    const std::string extended = std::string(1, '\x40') + le16(attribute) + le16(0);
    // In level 1 the first size counts the extended headers along with the data, the second only
    // the data: "hidden" gives 11 and 6. The date packs years since 1980, month and day, here 1
    // January 2025. The last field is the size of the first extended header, which follows the
    // body directly.
    std::string body = "-lh0-" + le32(static_cast<uint32_t>(data.size() + extended.size())) +
                       le32(static_cast<uint32_t>(data.size())) + le16(0) +
                       le16((45 << 9) | (1 << 5) | 1) + std::string(1, '\x20') +
                       std::string(1, '\x01') + std::string(1, static_cast<char>(name.size())) +
                       name + le16(Crc16(data)) + "M" +
                       le16(static_cast<uint32_t>(extended.size()));
    // The checksum covers the base header from the method id on, without the two bytes in front of
    // it and without the extended header.
    unsigned sum = 0;
    for (unsigned char byte : body)
        sum += byte;
    // The header size is a single byte. The body takes 25 bytes plus the name, so names here can
    // have at most 230 bytes; "h.txt" gives 30.
    return std::string(1, static_cast<char>(body.size())) +
           std::string(1, static_cast<char>(sum & 0xFF)) + body + extended + data;
}

TEST_F(ArchiveLibraryTest, LevelOneAttributeHeader) {
    std::string archive = dir.str() + "/one.lzh";
    // The closing zero byte stands where the next header's size would be and marks the end of the
    // archive.
    WriteBytes(archive, LevelOneMember("h.txt", "hidden", 0x22) +
                            LevelOneMember("r.txt", "ro", 0x01) + std::string(1, '\0'));
    std::vector<ArchiveMemberInfo> members = List(lzh, archive);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].attributes, "HA");
    // The base header says 0x20, yet no A is listed: the extended attribute replaces the base one
    // and is not merged with it.
    EXPECT_EQ(members[1].attributes, "R");
    ASSERT_EQ(Extract(lzh, archive, "r.txt"), erOk);
    EXPECT_EQ(ReadBytes(work + "/copy"), "ro");
}

TEST_F(ArchiveLibraryTest, DosTimesAreLocalTimes) {
    // Taken before the archives are built, so their stored times must fall between this moment and
    // the clock read at the check. Japan time mistaken for UTC would be off by 32400 seconds and
    // miss that window.
    std::time_t before = std::time(nullptr);
    std::string lzhArchive = MakeLzh(dir, "t.lzh", {{"a.txt", "x", ""}});
    std::string zipArchive = MakeZip(dir, "t.zip", {{"a.txt", "x", ""}});
    // at() throws on an empty listing, so a failed listing ends the test instead of reading a
    // member that is not there.
    for (const auto& member : {List(lzh, lzhArchive).at(0), List(zip, zipArchive).at(0)}) {
        FileTime written;
        ASSERT_TRUE(DosDateTimeToFileTime(member.dosDate, member.dosTime, written));
        EXPECT_GE(written.seconds, before - 2); // DOS times count seconds in twos
        EXPECT_LE(written.seconds, std::time(nullptr) + 1);
    }
}

TEST_F(ArchiveLibraryTest, CompressedLzhListsAndExtracts) {
    std::string text;
    // Makes 48890 bytes of repetitive text, which leaves the compressor plenty to match.
    for (int i = 0; i < 5000; ++i)
        text += "line " + std::to_string(i) + "\n";
    // The names go in as UTF-8 and must be listed as CP932 bytes.
    std::string archive = MakeCompressedLzh(dir, "c.lzh", {{"表.txt", text}, {"b.txt", "small"}});
    std::vector<ArchiveMemberInfo> members = List(lzh, archive);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].path, kHyo + ".txt");
    EXPECT_EQ(members[0].attributes, "A");
    // The listed size is the one after decompression, not the packed one.
    EXPECT_EQ(members[0].size, text.size());
    ASSERT_EQ(Extract(lzh, archive, members[0].path), erOk);
    EXPECT_EQ(ReadBytes(work + "/copy"), text);
}

TEST_F(ArchiveLibraryTest, ZipNamesAndAttributesFollowTheSystemThatMadeThem) {
    // The attribute options are hex for DOS entries and octal modes for Unix ones. DOS 26 is 20 +
    // 04 + 02, so "HSA". Mode 444 has no write bit and lists as read-only, 644 lets the owner
    // write and does not, and 40755 is a directory. The names marked utf8 must come out as CP932.
    std::string archive = MakeZip(dir, "z.zip",
                                  {{kHyo + ".txt", "dos", "dos=21"},
                                   {"dir\\" + kNearlyEqual + ".txt", "deflated", "dos=26,deflate"},
                                   {kHyo + "u.txt", "unix", "unix=100444"},
                                   {"w.txt", "unix", "unix=100644"},
                                   {"d/", "", "unix=40755"},
                                   {"utf8:§1.txt", "flagged", ""},
                                   {"utf8:日本.txt", "flagged", ""}});
    std::vector<ArchiveMemberInfo> members = List(zip, archive);
    ASSERT_EQ(members.size(), 7u);
    struct Expected {
        std::string path;
        const char* attributes;
    } expected[] = {
        {kHyo + ".txt", "RA"},
        {"dir/" + kNearlyEqual + ".txt", "HSA"},
        {kHyo + "u.txt", "RA"},
        {"w.txt", "A"},
        {"d/", "D"},
        {Sjis("§1.txt"), "A"},
        {Sjis("日本.txt"), "A"},
    };
    for (std::size_t i = 0; i < members.size(); ++i) {
        EXPECT_EQ(members[i].path, expected[i].path) << i;
        EXPECT_EQ(members[i].attributes, expected[i].attributes) << i;
    }
    // The path listed for a name stored with a backslash also finds the member for extraction.
    ASSERT_EQ(Extract(zip, archive, expected[1].path), erOk);
    EXPECT_EQ(ReadBytes(work + "/copy"), "deflated");
}

TEST_F(ArchiveLibraryTest, FlaggedNameWithoutCp932FormIsSkippedAndLogged) {
    std::string archive = MakeZip(dir, "u.zip", {{"utf8:é.txt", "x", ""}, {"b.txt", "y", ""}});
    std::vector<ArchiveMemberInfo> members = List(zip, archive);
    // CP932 has no é, so the first member cannot be named. It is left out alone: the listing goes
    // on to the next member.
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0].path, "b.txt");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.reasons[0].FirstId(), IDS_MEMBER_NAME_NO_CP932_FORM) << log.lines[0];
}

TEST_F(ArchiveLibraryTest, Zip64DirectoriesAreRead) {
    // Python writes ZIP64 records and extra fields once its limits are set this low.
    std::string archive = dir.str() + "/z64.zip";
    // Each member holds 40 bytes, more than the limit of 10, so its sizes are written through
    // ZIP64. With system 0 the attribute 0x21 is read as DOS bits, which gives "RA".
    RunFixtureCommand(
        "python3 -c \"import zipfile\n"
        "zipfile.ZIP64_LIMIT = 10\n"
        "z = zipfile.ZipFile('" +
        archive +
        "', 'w')\n"
        "for n in 'abc':\n"
        "    i = zipfile.ZipInfo(n + '.txt'); i.create_system = 0; i.external_attr = 0x21\n"
        "    z.writestr(i, n * 40)\n"
        "z.close()\"");
    std::vector<ArchiveMemberInfo> members = List(zip, archive);
    ASSERT_EQ(members.size(), 3u);
    for (const ArchiveMemberInfo& member : members)
        EXPECT_EQ(member.attributes, "RA") << member.path;
    ASSERT_EQ(Extract(zip, archive, "c.txt"), erOk);
    EXPECT_EQ(ReadBytes(work + "/copy"), std::string(40, 'c'));
}

// A sparse file of 1 GB whose ZIP64 end record claims a directory of nearly all of it: the
// claim is never allocated at once. The reading runs in a child whose address space leaves
// room for far less than the claim; it fails on the first piece, which holds no entry.
TEST_F(ArchiveLibraryTest, AClaimedDirectoryIsNotAllocatedBeforeItsEntriesAreRead) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address space limit does not fit the sanitizer's shadow memory";
#endif
    const uint64_t fileSize = uint64_t{1} << 30;
    const uint64_t claimed = fileSize - 1024;
    std::string archive = dir.str() + "/sparse.zip";
    std::string tail;
    // Appends the low `bytes` bytes of `value`, lowest first, as ZIP stores its numbers.
    auto put = [&tail](uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            tail += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    // The three closing records take 56, 20 and 22 bytes, so writing them here makes the file end
    // at exactly 1 GB.
    const uint64_t recordAt = fileSize - 56 - 20 - 22;
    put(0x06064B50, 4); // ZIP64 end record
    // The record's own size leaves out its signature and this field: 56 - 12 = 44.
    put(44, 8);
    put(45, 2);
    put(45, 2);
    put(0, 4);
    put(0, 4);
    put(1, 8);
    put(1, 8);
    put(claimed, 8);
    // The directory's offset comes to 926, so it ends just where this record begins. The claim
    // thus fits the file and cannot be turned down for its bounds alone.
    put(recordAt - claimed, 8);
    put(0x07064B50, 4); // its locator
    put(0, 4);
    put(recordAt, 8);
    put(1, 4);
    put(0x06054B50, 4); // the end record, every field saying "see ZIP64"
    put(0xFFFF, 2);
    put(0xFFFF, 2);
    put(0xFFFF, 2);
    put(0xFFFF, 2);
    put(0xFFFFFFFF, 4);
    put(0xFFFFFFFF, 4);
    put(0, 2);
    ASSERT_EQ(tail.size(), 98u);
    {
        int fd = open(archive.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        // Writing far beyond the end leaves a hole that takes no disk space and reads as zeros.
        // The claimed directory therefore starts with zeros instead of an entry signature.
        ASSERT_EQ(pwrite(fd, tail.data(), tail.size(), static_cast<off_t>(recordAt)),
                  static_cast<ssize_t>(tail.size()));
        close(fd);
    }
    // The address space limit holds for a whole process, so it is set in a child and the test
    // program keeps its own.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        long pages = 0;
        if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1)
                pages = 0;
            std::fclose(statm);
        }
        // The first number in statm is the size of the address space in pages. The limit is that
        // size plus 128 MB, while the claim needs almost 1024 MB.
        rlim_t room = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) +
                      (rlim_t{128} << 20);
        struct rlimit limit = {room, room};
        // Without a page count or a limit the check would prove nothing, so the child reports 10
        // and the test fails.
        if (pages == 0 || setrlimit(RLIMIT_AS, &limit) != 0)
            _exit(10);
        int fd = open(archive.c_str(), O_RDONLY);
        std::vector<ZipDirectoryEntry> entries;
        Reason error;
        try {
            bool read = ReadZipCentralDirectory(fd, entries, error);
            // The exit code carries the result: 0 for the expected reason, 11 if the directory was
            // accepted, 12 for another reason. _exit skips the destructors and the test
            // framework's own ending, which belong to the parent; the child must not remove the
            // temporary folder.
            _exit(read ? 11 : error.FirstId() == IDS_ZIP_DIRECTORY_DAMAGED ? 0 : 12);
        } catch (const std::bad_alloc&) {
            _exit(13);
        }
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // False when a signal ended the child, which then has no exit code to look at.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "13: the claim was allocated";
}

TEST_F(ArchiveLibraryTest, EmptyZipHasNoMembers) {
    std::string archive = dir.str() + "/empty.zip";
    // An end record alone, 22 bytes: the signature and 18 zeros, for no entries, no directory and
    // no comment.
    WriteBytes(archive, std::string("PK\x05\x06", 4) + std::string(18, '\0'));
    EXPECT_TRUE(List(zip, archive).empty());
    // Being empty is not an error. A file of zero bytes, in the next test, is one.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(ArchiveLibraryTest, UnreadableArchivesAreLoggedAndYieldNothing) {
    std::string zipArchive = MakeZip(dir, "t.zip", {{"a.txt", std::string(200, 'a'), ""}});
    // A ZIP has its directory at the end. With 200 bytes of data the cut at 120 falls inside the
    // member, so no directory is left.
    WriteBytes(dir.str() + "/cut.zip", ReadBytes(zipArchive).substr(0, 120));
    WriteBytes(dir.str() + "/zero.zip", "");
    WriteBytes(dir.str() + "/zero.lzh", "");
    std::string unknown = MakeLzh(dir, "m.lzh", {{"a.txt", "x", ""}}, 0, "-lhx-");
    struct Case {
        IArchiverLibrary& library;
        std::string archive;
    } cases[] = {{zip, dir.str() + "/cut.zip"},
                 {zip, dir.str() + "/zero.zip"},
                 {lzh, dir.str() + "/zero.lzh"},
                 {lzh, unknown},
                 {lzh, dir.str() + "/missing.lzh"}};
    for (Case& c : cases) {
        // The extraction of the case before may have logged too; the count below is for this
        // listing only.
        log.Clear();
        EXPECT_TRUE(List(c.library, c.archive).empty()) << c.archive;
        ASSERT_EQ(log.lines.size(), 1u) << c.archive;
        EXPECT_EQ(log.reasons[0].FirstId(), IDS_ARCHIVE_UNREADABLE) << log.lines[0];
        EXPECT_NE(Extract(c.library, c.archive, "a.txt"), erOk) << c.archive;
    }
}

// An archive the walk saw, replaced by a FIFO before the archive is read: it is refused at
// once with a log line, nothing waits for a writer. (Devices are refused by the same open.)
TEST_F(ArchiveLibraryTest, AnArchiveReplacedByAFifoIsRefusedWithoutWaiting) {
    std::string fifo = dir.str() + "/swapped.zip";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The LZH case reaches the same FIFO through a link, so the check must look at what the link
    // leads to.
    std::filesystem::create_symlink(fifo, dir.str() + "/swapped.lzh");
    struct Case {
        IArchiverLibrary& library;
        std::string archive;
    } cases[] = {{zip, fifo}, {lzh, dir.str() + "/swapped.lzh"}};
    for (Case& c : cases) {
        log.lines.clear();
        // Watches the FIFO during both calls. Finish returning false means that neither of them
        // was stuck opening it.
        FifoDeadline deadline(fifo);
        EXPECT_TRUE(List(c.library, c.archive).empty()) << c.archive;
        EXPECT_NE(Extract(c.library, c.archive, "a.txt"), erOk) << c.archive;
        EXPECT_FALSE(deadline.Finish()) << c.archive << " waited for a writer";
        ASSERT_EQ(log.lines.size(), 2u) << c.archive; // the listing and the extraction
        for (const std::string& line : log.lines)
            EXPECT_NE(line.find(LoadStringText(IDS_NOT_REGULAR_FILE)), std::string::npos) << line;
    }
}

TEST_F(ArchiveLibraryTest, TruncatedLzhEndsItsListingAndExtractionWithAFailure) {
    std::string whole = ReadBytes(
        MakeLzh(dir, "t.lzh", {{"a.txt", "first", ""}, {"b.txt", std::string(100, 'b'), ""}}));
    std::string archive = dir.str() + "/cut.lzh";
    WriteBytes(archive, whole.substr(0, whole.size() - 50)); // inside b.txt's data

    std::vector<ArchiveMemberInfo> members = List(lzh, archive);
    // Both headers lie before the cut, so both members are still listed; the missing data shows
    // only when the listing moves on, and is logged then.
    ASSERT_EQ(members.size(), 2u);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.reasons[0].FirstId(), IDS_LISTING_INCOMPLETE) << log.lines[0];
    // a.txt lies wholly before the cut and is not affected by it. The copies have names of their
    // own, so the check for a missing "b" is not disturbed by "a".
    EXPECT_EQ(Extract(lzh, archive, "a.txt", "a"), erOk);
    EXPECT_EQ(Extract(lzh, archive, "b.txt", "b"), erFailed);
    EXPECT_FALSE(PathExists(work + "/b"));
}

TEST_F(ArchiveLibraryTest, TruncatedCompressedLzhFailsToExtract) {
    std::string text;
    // The products jump about (0, 7919, 5831, ...), so the text packs badly and half of the
    // archive ends well inside the compressed data.
    for (int i = 0; i < 20000; ++i)
        text += std::to_string(i * 7919 % 10007) + ",";
    std::string whole = ReadBytes(MakeCompressedLzh(dir, "c.lzh", {{"a.txt", text}}));
    std::string archive = dir.str() + "/cut.lzh";
    WriteBytes(archive, whole.substr(0, whole.size() / 2));
    EXPECT_EQ(Extract(lzh, archive, "a.txt"), erFailed);
    // What was decompressed before the cut must not stay behind as a copy.
    EXPECT_FALSE(PathExists(work + "/copy"));
    EXPECT_FALSE(log.lines.empty());
}

TEST_F(ArchiveLibraryTest, MembersWhoseListedSizeLiesFail) {
    // The original size of a level-0 header sits at byte 11.
    std::string bytes = ReadBytes(MakeLzh(dir, "t.lzh", {{"a.txt", "12345678", ""}}));
    std::string larger = bytes, smaller = bytes;
    larger[11] = 20;
    smaller[11] = 3;
    WriteBytes(dir.str() + "/larger.lzh", larger);
    WriteBytes(dir.str() + "/smaller.lzh", smaller);
    // The directory says 3 bytes where 8 are stored; the next archive says 100 where 5000 come out
    // of the decompressor.
    std::string lyingZip = MakeZip(dir, "lie.zip", {{"a.txt", "12345678", "size=3"}});
    std::string lyingDeflate =
        MakeZip(dir, "lied.zip", {{"a.txt", std::string(5000, 'x'), "deflate,size=100"}});
    struct Case {
        IArchiverLibrary& library;
        std::string archive;
    } cases[] = {{lzh, dir.str() + "/larger.lzh"},
                 {lzh, dir.str() + "/smaller.lzh"},
                 {zip, lyingZip},
                 {zip, lyingDeflate}};
    for (Case& c : cases) {
        EXPECT_NE(Extract(c.library, c.archive, "a.txt"), erOk) << c.archive;
        // All cases share the name "copy", so a file left by one would also fail those after it.
        EXPECT_FALSE(PathExists(work + "/copy")) << c.archive;
    }
}

TEST_F(ArchiveLibraryTest, UnsupportedMethodAndEncryptionFailOnlyTheirMember) {
    std::string archive = MakeZip(dir, "m.zip",
                                  {{"wav.txt", "data", "method=97"},
                                   {"secret.txt", "data", "encrypt"},
                                   {"ok.txt", "fine", ""}});
    // Members that cannot be extracted are still listed.
    ASSERT_EQ(List(zip, archive).size(), 3u);
    EXPECT_EQ(Extract(zip, archive, "wav.txt"), erFailed);
    // Encryption counts as a refusal, the unknown method above as a failure; callers can tell the
    // two apart.
    EXPECT_EQ(Extract(zip, archive, "secret.txt"), erRefused);
    EXPECT_FALSE(PathExists(work + "/copy"));
    EXPECT_EQ(Extract(zip, archive, "ok.txt"), erOk);
    EXPECT_EQ(ReadBytes(work + "/copy"), "fine");
    // One line for each of the two members that failed; the listing and the good member add none.
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(ArchiveLibraryTest, MembersExtractInAnyOrder) {
    std::string archive =
        MakeZip(dir, "o.zip", {{"a.txt", "A", ""}, {"b.txt", "B", ""}, {"c.txt", "C", ""}});
    // The order goes backwards and asks for one member twice running, so no extraction may depend
    // on where the last one stopped.
    for (const char* name : {"b.txt", "a.txt", "c.txt", "c.txt", "b.txt"}) {
        ASSERT_EQ(Extract(zip, archive, name, std::string("out-") + name), erOk) << name;
        EXPECT_EQ(ReadBytes(work + "/out-" + name),
                  std::string(1, static_cast<char>(name[0] - 'a' + 'A')));
    }
    EXPECT_EQ(Extract(zip, archive, "d.txt"), erFailed);
}

TEST_F(ArchiveLibraryTest, EscapeStopsTheExtraction) {
    std::string archive =
        MakeZip(dir, "big.zip", {{"big.txt", std::string(300000, 'x'), "deflate"}});
    // The first event lets the extraction go on and the second stops it, so exactly two pumps are
    // expected. The member is large enough for the extraction to pump at least twice.
    ports.events = {PumpEvent::Other, PumpEvent::Escape};
    EXPECT_EQ(Extract(zip, archive, "big.txt"), erStopped);
    EXPECT_EQ(ports.pumpCalls, 2);
    EXPECT_FALSE(PathExists(work + "/copy"));
    // Not even a partly written file under another name may remain.
    EXPECT_TRUE(std::filesystem::is_empty(work));

    // With no events waiting the same extraction runs to its end, so the stop left nothing behind
    // that blocks the next one.
    ports.events.clear();
    EXPECT_EQ(Extract(zip, archive, "big.txt"), erOk);
    EXPECT_EQ(ReadBytes(work + "/copy").size(), 300000u);
}

// A member read into memory, and an archive read from such an image: nothing is written to
// any folder, and a damaged member fails as its extraction does.
TEST_F(ArchiveLibraryTest, MembersAndArchivesAreReadInMemory) {
    struct Case {
        IArchiverLibrary& library;
        std::string archive;
    } cases[] = {
        {lzh, MakeLzh(dir, "m.lzh", {{"a.txt", "alpha", ""}, {"b.txt", "beta", ""}})},
        {zip, MakeZip(dir, "m.zip", {{"a.txt", "alpha", "deflate"}, {"b.txt", "beta", ""}})}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.archive);
        std::string bytes = ReadBytes(c.archive);
        CMemberImage archive;
        Reason error;
        // The order matters: create, fill, commit. The chain stops at the first step that fails,
        // and `error` is passed to each.
        ASSERT_TRUE(archive.Create(error) && archive.Write(bytes.data(), bytes.size(), error) &&
                    archive.Commit(error));
        // The path only names the archive: nothing stands there.
        const std::string named = work + "/nested" + c.archive.substr(c.archive.size() - 4);
        ArchiveSource source{named.c_str(), archive.Descriptor()};
        auto listing = c.library.OpenArchive(source);
        ArchiveMemberInfo member;
        // The listing stays open, one member in, while the members below are read from the same
        // descriptor in reverse order. Neither reading may upset the other.
        ASSERT_TRUE(listing && listing->Next(member));
        EXPECT_EQ(member.path, "a.txt");
        for (const auto& [name, text] : {std::pair{"b.txt", "beta"}, std::pair{"a.txt", "alpha"}}) {
            CMemberImage image;
            ASSERT_EQ(c.library.ReadMember(source, name, 1, image), erOk) << name;
            // 16 bytes are more than either text, so surplus bytes in the image would show up in
            // the comparison. pread starts at offset 0 wherever the descriptor stands.
            std::string read(16, '\0');
            read.resize(static_cast<std::size_t>(pread(image.Descriptor(), read.data(), 16, 0)));
            EXPECT_EQ(read, text);
        }
        CMemberImage missing;
        EXPECT_EQ(c.library.ReadMember(source, "none.txt", 1, missing), erFailed);
        ASSERT_FALSE(log.lines.empty());
        EXPECT_EQ(log.reasons.back().FirstId(), IDS_MEMBER_NOT_FOUND);
        // rfind with position 0 tests for a prefix: the line must begin with the archive's path, a
        // semicolon and the member.
        EXPECT_EQ(log.lines.back().rfind(named + ";none.txt (", 0), 0u) << log.lines.back();
        EXPECT_TRUE(std::filesystem::is_empty(work));
    }
}

TEST(ArchiverLibraryTypes, OnlyLzhAndZipHaveALibrary) {
    EXPECT_NE(MakeArchiverLibrary(0), nullptr);
    EXPECT_NE(MakeArchiverLibrary(1), nullptr);
    // Types without a library give a null pointer, not a library that fails later.
    EXPECT_EQ(MakeArchiverLibrary(2), nullptr);
    EXPECT_EQ(MakeArchiverLibrary(3), nullptr);
}

} // namespace
