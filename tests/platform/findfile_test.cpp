/*
 * Runs the folder search on real files in temporary folders and checks which entries it gives, in
 * what order, with what attributes, and what it logs about those it leaves out. List and
 * ListedNames drive the first and next calls to the end and hand the collected results to the
 * tests. Names are UTF-8 on disk but CP932 in search paths, records and log lines, so tests with
 * kanji write one form and expect the other. Tests about the log create their capture before the
 * search they watch.
 */
#include "core/text/StringTable.h"
#include "platform/CFile.h"
#include "platform/FindFile.h"
#include "support/SearchLogCapture.h"
#include "support/TempDir.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char kKanjiHyoUtf8[] = "\xE8\xA1\xA8"; // 表
const char kKanjiHyoCp932[] = "\x95\x5C";    // its second byte is the backslash code

// Keyed by name, so the order of the search is lost and a name given twice would show up once;
// ListedNames keeps both. A search that finds nothing gives an empty map.
std::map<std::string, FindRecord> List(const std::string& searchPath,
                                       FindLimit limit = FindLimit::Any) {
    std::map<std::string, FindRecord> found;
    FindRecord record;
    FindHandle handle = FindFirstFile(searchPath.c_str(), record, limit);
    // The first call has already filled the record, so it is stored before the next one is asked
    // for. The same record is refilled each time, which is why a copy goes into the map.
    for (bool more = static_cast<bool>(handle); more; more = FindNextFile(handle, record))
        found[record.name] = record;
    return found;
}

// Ask this before using found[name]: the map's operator[] inserts an empty record for a missing
// name, which would also change the size.
bool Has(const std::map<std::string, FindRecord>& found, const std::string& name) {
    return found.count(name) == 1;
}

// The names in the order the search hands them out.
std::vector<std::string> ListedNames(const std::string& searchPath) {
    std::vector<std::string> names;
    FindRecord record;
    FindHandle handle = FindFirstFile(searchPath.c_str(), record);
    for (bool more = static_cast<bool>(handle); more; more = FindNextFile(handle, record))
        names.push_back(record.name);
    return names;
}

} // namespace

TEST(FindPatternTest, NarrowsLikeThePlatformWildcards) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    // A closing .* also fits a name without any dot, but *.c has to reach the end of the name, so
    // a.cpp fails. Letter case is ignored. The last case ends in the byte 5C, yet that byte is the
    // second half of a kanji and must not match a backslash in the pattern.
    const Case cases[] = {
        {"*.*", "readme", true},
        {"*.*", "a.b.txt", true},
        {"*", "a.b", true},
        {"*.txt", "A.TXT", true},
        {"*.TXT", "notes.txt", true},
        {"*.txt", "a.txt.bak", false},
        {"*.c", "a.cpp", false},
        {"a?c", "abc", true},
        {"a?c", "ac", false},
        {"a?c",
         "a\x95\x5C"
         "c",
         true}, // ? is one character
        {"a??c",
         "a\x95\x5C"
         "c",
         false},
        {"readme.*", "readme", true},
        {"readme.*", "readme.md", true},
        {"readme", "README", true},
        {"read", "readme", false},
        {"*me", "readme", true},
        {"\x95\x5C*", "\x95\x5C.txt", true},
        {"*\\", "\x95\x5C", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchesFindPattern(c.pattern, c.name), c.match) << c.pattern << " / " << c.name;
}

TEST(FindFileTest, GivesAttributesOfFilesAndFolders) {
    TempDir dir;
    dir.Write("plain.txt", "abc");
    fs::path readOnly = dir.Write("locked.txt", "x");
    // Taking away the write permission is what makes the file ReadOnly; the Hidden flag further
    // down comes from the leading dot of the name, for files and folders alike.
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read);
    fs::create_directory(dir.path() / "sub");
    dir.Write(".profile", "");
    fs::create_directory(dir.path() / ".git");

    auto found = List(dir.str() + "/*.*");
    ASSERT_TRUE(Has(found, "plain.txt"));
    EXPECT_EQ(found["plain.txt"].attributes, FileAttr::Archive);
    EXPECT_EQ(found["plain.txt"].sizeLow, 3u);
    EXPECT_EQ(found["locked.txt"].attributes, FileAttr::Archive | FileAttr::ReadOnly);
    EXPECT_EQ(found["sub"].attributes, FileAttr::Folder);
    EXPECT_EQ(found[".profile"].attributes, FileAttr::Archive | FileAttr::Hidden);
    EXPECT_EQ(found[".git"].attributes, FileAttr::Folder | FileAttr::Hidden);
    EXPECT_FALSE(found["sub"].throughLink);
    // The folder's own entries come as the platform gives them; the selection test drops them.
    EXPECT_TRUE(Has(found, ".") && Has(found, ".."));
}

// A regular file is named by its folder entry alone; its status, read later from the path or
// from the open file, is what a search with status gives. A link is still followed at once.
TEST(FindFileTest, NamedFilesTakeTheStatusASearchWouldHaveGiven) {
    TempDir dir;
    dir.Write("plain.txt", "abc");
    fs::path readOnly = dir.Write("locked.txt", "x");
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read);
    dir.Write(".profile", "12345");
    fs::create_directory(dir.path() / "sub.txt");
    fs::create_symlink(dir.path() / "plain.txt", dir.path() / "link.txt");

    // Both limits must list the same entries. The folder sub.txt is left out in spite of its
    // extension, so equal sizes mean neither list has an entry too many.
    auto named = List(dir.str() + "/*.*", FindLimit::NamedFiles);
    auto full = List(dir.str() + "/*.*", FindLimit::Files);
    EXPECT_FALSE(Has(named, "sub.txt"));
    EXPECT_EQ(named.size(), full.size());
    EXPECT_TRUE(named["link.txt"].statusRead);
    EXPECT_EQ(named["link.txt"].sizeLow, 3u);
    for (const char* name : {"plain.txt", "locked.txt", ".profile"}) {
        SCOPED_TRACE(name);
        const FindRecord& expected = full[name];
        for (bool fromOpenFile : {false, true}) {
            // A fresh copy for each pass, so that the status read from the path cannot stand in
            // for the one read from the open file.
            FindRecord record = named[name];
            EXPECT_FALSE(record.statusRead);
            // The Hidden flag follows from the name, so it is right even before the status is
            // read.
            EXPECT_EQ(record.attributes & FileAttr::Hidden, expected.attributes & FileAttr::Hidden);
            std::string path = dir.str() + "/" + name;
            CFile file;
            if (fromOpenFile) {
                ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead));
                file.StatusAtOpen(record);
                // The Hidden flag is carried over from the named record, since it belongs to the
                // name; without this step .profile could come out as Archive alone and differ from
                // the full search.
                record.attributes |= named[name].attributes & FileAttr::Hidden;
            } else {
                ASSERT_TRUE(ReadFileStatus(path.c_str(), record));
                EXPECT_TRUE(record.statusRead);
            }
            EXPECT_EQ(record.attributes, expected.attributes);
            EXPECT_EQ(record.sizeLow, expected.sizeLow);
            EXPECT_EQ(record.lastWriteTime.seconds, expected.lastWriteTime.seconds);
        }
    }
}

// A named file gone by the time its status is read is logged as the search would have logged
// it; one that is no regular file any more is passed over without a word.
TEST(FindFileTest, ReadingTheStatusOfANamedFileThatChanged) {
    TempDir dir;
    dir.Write("gone.txt", "");
    dir.Write("pipe.txt", "");
    auto named = List(dir.str() + "/*.txt", FindLimit::NamedFiles);
    ASSERT_EQ(named.size(), 2u);
    fs::remove(dir.path() / "gone.txt");
    fs::remove(dir.path() / "pipe.txt");
    // The path exists again under the same name, but as a fifo, so this is the case of a changed
    // kind and not of a missing file.
    ASSERT_EQ(mkfifo((dir.path() / "pipe.txt").c_str(), 0644), 0);

    SearchLogCapture log;
    EXPECT_FALSE(ReadFileStatus((dir.str() + "/gone.txt").c_str(), named["gone.txt"]));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(dir.str() + "/gone.txt (" + LoadStringText(IDS_LINK_BROKEN) + ")"),
              std::string::npos)
        << log.lines[0];
    EXPECT_FALSE(ReadFileStatus((dir.str() + "/pipe.txt").c_str(), named["pipe.txt"]));
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(FindFileTest, ListsEntriesInByteOrderOfTheirNames) {
    TempDir dir;
    for (const char* name :
         {"b.txt", "a9.txt", "\xE8\xA1\xA8.txt", "B.txt", "a10.txt", "_u.txt", "a.txt", "Z.txt"})
        dir.Write(name, "");
    fs::create_directory(dir.path() / "m.txt"); // a folder takes its place among the files

    // Capitals come before the underscore and that before small letters. The dot (2E) sorts before
    // 1 (31), so a.txt precedes a10.txt, and a10 precedes a9 because digits are compared as bytes
    // and not as numbers. The kanji comes last, its first byte being above ASCII.
    EXPECT_EQ(ListedNames(dir.str() + "/*.txt"),
              (std::vector<std::string>{"B.txt", "Z.txt", "_u.txt", "a.txt", "a10.txt", "a9.txt",
                                        "b.txt", "m.txt", std::string(kKanjiHyoCp932) + ".txt"}));
}

TEST(FindFileTest, SplitsSizeAboveFourGigabytesAndGivesWriteTime) {
    TempDir dir;
    fs::path big = dir.Write("big.bin", "");
    fs::resize_file(big, 5000000000ull); // sparse, takes no room
    // The first element is the access time and the second the write time; the search has to give
    // the second.
    timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, big.c_str(), times, 0), 0);

    auto found = List(dir.str() + "/big.bin");
    ASSERT_TRUE(Has(found, "big.bin"));
    // 5000000000 is 1 * 4294967296 + 705032704, which gives the high and the low half.
    EXPECT_EQ(found["big.bin"].sizeHigh, 1u);
    EXPECT_EQ(found["big.bin"].sizeLow, 705032704u);
    EXPECT_EQ(found["big.bin"].lastWriteTime.seconds, 1000000000);
}

TEST(FindFileTest, NarrowsByPatternAndLimit) {
    TempDir dir;
    dir.Write("NOTES.TXT", "");
    dir.Write("b.c", "");
    dir.Write("readme", "");
    fs::create_directory(dir.path() / "docs.txt");

    // Two entries fit the pattern, as case does not matter, but docs.txt is a folder and the limit
    // drops it.
    auto texts = List(dir.str() + "/*.txt", FindLimit::Files);
    EXPECT_EQ(texts.size(), 1u);
    EXPECT_TRUE(Has(texts, "NOTES.TXT"));
    auto folders = List(dir.str() + "/*.*", FindLimit::Folders);
    EXPECT_TRUE(Has(folders, "docs.txt"));
    EXPECT_FALSE(Has(folders, "b.c"));
    EXPECT_TRUE(Has(List(dir.str() + "/readme.*"), "readme"));
}

// A walk ahead reads a folder once for its files and its subfolders; any other search sees
// what changed since.
TEST(FindFileTest, AReusedReadingIsTheFoldersStateAtItsFirstSearch) {
    TempDir dir;
    dir.Write("a.txt", "");
    // The new folder is made between two searches of the same parent. With reuse the second search
    // is answered from what the first one read, so late1 is missing; without it late2 shows up.
    // The checks inside are EXPECT, because a fatal assertion cannot be used in a function that
    // returns a value.
    auto foldersAfterALateOne = [&](bool reuse) {
        // The optional lets the reuse be switched on by a condition and still last until the
        // lambda returns, covering both searches.
        std::optional<ScopedFolderReadReuse> readOnce;
        if (reuse)
            readOnce.emplace();
        EXPECT_TRUE(Has(List(dir.str() + "/*.txt", FindLimit::Files), "a.txt"));
        fs::create_directory(dir.path() / (reuse ? "late1" : "late2"));
        return List(dir.str() + "/*.*", FindLimit::Folders);
    };
    EXPECT_FALSE(Has(foldersAfterALateOne(true), "late1"));
    EXPECT_TRUE(Has(foldersAfterALateOne(false), "late2"));
    // Once the reuse ends, the next search reads again.
    EXPECT_TRUE(Has(List(dir.str() + "/*.*", FindLimit::Folders), "late1"));
}

TEST(FindFileTest, NeverListsFifosOrSockets) {
    TempDir dir;
    dir.Write("a.txt", "");
    ASSERT_EQ(mkfifo((dir.path() / "pipe.txt").c_str(), 0644), 0);
    int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::string socketPath = (dir.path() / "sock.txt").string();
    // The path field of a socket address is short, so a long temporary folder has to stop the test
    // before the copy. Being strictly less also leaves room for the closing zero.
    ASSERT_LT(socketPath.size(), sizeof(address.sun_path));
    // copy() adds no terminator; the zero bytes from the initialisation of the address provide it.
    socketPath.copy(address.sun_path, socketPath.size());
    // Binding is what creates the entry sock.txt in the folder.
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);

    SearchLogCapture log;
    auto found = List(dir.str() + "/*.txt");
    close(sock);
    EXPECT_EQ(found.size(), 1u);
    EXPECT_TRUE(Has(found, "a.txt"));
    EXPECT_TRUE(log.lines.empty());
}

TEST(FindFileTest, FollowsLinksToFilesAndMarksLinkedFolders) {
    TempDir dir;
    dir.Write("target.txt", "12345");
    fs::create_directory(dir.path() / "real");
    fs::create_symlink(dir.path() / "target.txt", dir.path() / "link.txt");
    fs::create_directory_symlink(dir.path(), dir.path() / "real" / "up"); // a loop

    auto found = List(dir.str() + "/*.*");
    EXPECT_EQ(found["link.txt"].attributes, FileAttr::Archive);
    EXPECT_EQ(found["link.txt"].sizeLow, 5u);
    EXPECT_FALSE(found["real"].throughLink);
    auto inner = List(dir.str() + "/real/*.*", FindLimit::Folders);
    ASSERT_TRUE(Has(inner, "up"));
    // The attributes of a linked folder are those of a real one, so throughLink is the field that
    // tells them apart and lets a caller avoid walking in circles.
    EXPECT_EQ(inner["up"].attributes, FileAttr::Folder);
    EXPECT_TRUE(inner["up"].throughLink);
}

TEST(FindFileTest, LogsBrokenAndLoopingLinksInsteadOfListingThem) {
    TempDir dir;
    fs::create_symlink(dir.path() / "missing.txt", dir.path() / "broken.txt");
    fs::create_symlink(dir.path() / "self.txt", dir.path() / "self.txt");

    SearchLogCapture log;
    auto found = List(dir.str() + "/*.txt", FindLimit::Files);
    EXPECT_TRUE(found.empty());
    ASSERT_EQ(log.lines.size(), 2u);
    // The lines are joined because the order in which the two links are reported is not part of
    // the check.
    std::string all = log.lines[0] + "\n" + log.lines[1];
    EXPECT_NE(all.find(dir.str() + "/broken.txt (" + LoadStringText(IDS_LINK_BROKEN) + ")"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find(dir.str() + "/self.txt (" + LoadStringText(IDS_LINK_LOOP) + ")"),
              std::string::npos)
        << all;
}

TEST(FindFileTest, LogsNamesWithoutCp932FormOnceForTheirKind) {
    TempDir dir;
    const std::string invalid = "bad\xFF.txt";             // not UTF-8 at all
    const std::string emoji = "smile\xF0\x9F\x98\x80.txt"; // UTF-8 that CP932 lacks
    dir.Write(invalid, "");
    dir.Write(emoji, "");
    dir.Write("good.txt", "");

    SearchLogCapture log;
    auto files = List(dir.str() + "/*.txt", FindLimit::Files);
    EXPECT_EQ(files.size(), 1u);
    EXPECT_TRUE(Has(files, "good.txt"));
    ASSERT_EQ(log.lines.size(), 2u);
    // The log is CP932 text: what has no CP932 form is written as an escape.
    for (const std::string& line : log.lines) {
        bool isInvalid = line.find("bad\\xFF.txt") != std::string::npos;
        bool isEmoji = line.find("smile\\U0001F600.txt") != std::string::npos;
        // Exactly one of the two must hold: a line naming both files, or neither, fails.
        EXPECT_TRUE(isInvalid != isEmoji) << line;
        EXPECT_EQ(line.rfind(dir.str() + "/", 0), 0u) << line;
        EXPECT_NE(line.find(LoadStringText(isInvalid ? IDS_NAME_NOT_UTF8 : IDS_NAME_NO_CP932_FORM)),
                  std::string::npos)
            << line;
    }

    log.lines.clear();
    // The folder name can be converted and the file name only in part, so the expected line has
    // the kanji as 95 5C twice and an escape for the wave dash alone.
    dir.Write("\xE8\xA1\xA8/\xE8\xA1\xA8\xE3\x80\x9C.txt",
              ""); // 表 has a CP932 form, the wave dash U+301C none
    List(dir.str() + "/\x95\x5C/*.txt", FindLimit::Files);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], dir.str() + "/\x95\x5C/\x95\x5C\\u301C.txt (" +
                                LoadStringText(IDS_NAME_NO_CP932_FORM) + ")");

    log.lines.clear();
    // A name that cannot be converted is reported by a search that would otherwise have listed it.
    // Here the bad names are files while folders are asked for, and then they do not fit *.c, so
    // both searches stay silent.
    List(dir.str() + "/*.*", FindLimit::Folders);
    List(dir.str() + "/*.c", FindLimit::Files);
    EXPECT_TRUE(log.lines.empty());
}

TEST(FindFileTest, UnreadableFolderListsNothingAndSaysNothing) {
    TempDir dir;
    dir.Write("closed/a.txt", "");
    fs::path closed = dir.path() / "closed";
    // Permission bits do not hold back root, for example, and then the folder would open and the
    // test could not show anything.
    if (!LockFolder(closed))
        GTEST_SKIP() << "folder permissions are not enforced for this user";
    SearchLogCapture log;
    FindRecord record;
    int openError = 0;
    // The reason goes to the caller as an errno value through the last argument, and not into the
    // log.
    EXPECT_FALSE(
        FindFirstFile((closed.string() + "/*.*").c_str(), record, FindLimit::Any, &openError));
    EXPECT_EQ(openError, EACCES); // the walker reports it
    EXPECT_TRUE(log.lines.empty());
}

TEST(FindFileTest, MissingFolderOrEmptyPatternFindsNothing) {
    TempDir dir;
    dir.Write("a.txt", "");
    FindRecord record;
    EXPECT_FALSE(FindFirstFile((dir.str() + "/nowhere/*.*").c_str(), record));
    // Nothing follows the slash, so the pattern is empty; that finds nothing rather than the whole
    // folder.
    EXPECT_FALSE(FindFirstFile((dir.str() + "/").c_str(), record));
    EXPECT_FALSE(FindFirstFile((dir.str() + "/*.doc").c_str(), record));
}

TEST(FindFileTest, FolderWhoseKanjiEndsInTheBackslashCode) {
    TempDir dir;
    dir.Write(std::string(kKanjiHyoUtf8) + "/" + kKanjiHyoUtf8 + ".txt", "");

    // The folder's last byte is 5C. Code that took it for a separator would cut the kanji in half
    // and look in a folder that does not exist.
    auto found = List(dir.str() + "/" + kKanjiHyoCp932 + "/*.txt");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(Has(found, std::string(kKanjiHyoCp932) + ".txt"));
    auto top = List(dir.str() + "/*.*", FindLimit::Folders);
    EXPECT_TRUE(Has(top, kKanjiHyoCp932));
}
