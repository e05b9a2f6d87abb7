/*
 * Tests CFile, OpenRegularFile and GetStatus on real files in a temporary folder. Two ways of
 * failing are kept apart: a refused Open returns false and fills in an exception object, while a
 * failure on a file once opened is thrown. Special files get the most care, since opening or
 * reading a FIFO or a device could hang the program. Only regular files may therefore be opened,
 * and the decision is made on the file as it is when opened.
 */
#include "platform/CFile.h"

#include "platform/FindFile.h"
#include "support/TempDir.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Besides returning the cause, this checks on each use that the file stays closed and that the
// error names the path as it was given.
std::string OpenFailureCause(const std::string& path, unsigned flags = CFile::modeRead) {
    CFile file;
    CDFileException error;
    EXPECT_FALSE(file.Open(path.c_str(), flags, &error));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(error.m_path, path);
    return error.what();
}

TEST(CFile, ReadsSeeksAndTellsItsLength) {
    TempDir dir;
    std::string path = dir.Write("a.txt", "0123456789").string();
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead | CFile::shareDenyNone));
    EXPECT_EQ(file.GetLength(), 10u);
    char bytes[8] = {};
    EXPECT_EQ(file.Read(bytes, 4), 4u);
    EXPECT_EQ(std::string(bytes, 4), "0123");
    // Four bytes were read, so two back from there is 2. The next read asks for 8 and gets the
    // rest, and one at the end returns 0 and leaves the position at 10.
    EXPECT_EQ(file.Seek(-2, CFile::current), 2);
    EXPECT_EQ(file.Read(bytes, 8), 8u);
    EXPECT_EQ(std::string(bytes, 8), "23456789");
    EXPECT_EQ(file.Read(bytes, 8), 0u);
    EXPECT_EQ(file.GetPosition(), 10);
    EXPECT_EQ(file.Seek(-3, CFile::end), 7);
    file.Close();
    EXPECT_FALSE(file.IsOpen());
}

TEST(CFile, SharingFlagsNeverRefuseASecondOpener) {
    TempDir dir;
    std::string path = dir.Write("a.txt", "x").string();
    CFile first;
    CFile second;
    // The first file asks for exclusive use and stays open, yet the second must open: the sharing
    // flags are accepted but lock nothing.
    ASSERT_TRUE(first.Open(path.c_str(), CFile::modeRead | CFile::shareExclusive));
    EXPECT_TRUE(second.Open(path.c_str(), CFile::modeRead | CFile::shareCompat));
}

TEST(CFile, FailedOpensTellTheirCause) {
    TempDir dir;
    EXPECT_STREQ(OpenFailureCause(dir.str() + "/missing").c_str(), "file not found");
    // A missing folder gives the same cause as a missing file. A plain file used as a folder,
    // below, is a bad path instead.
    EXPECT_STREQ(OpenFailureCause(dir.str() + "/missing/a.txt").c_str(), "file not found");
    std::string file = dir.Write("plain", "x").string();
    EXPECT_STREQ(OpenFailureCause(file + "/a.txt").c_str(), "bad path");
    EXPECT_STREQ(OpenFailureCause(dir.str()).c_str(), "access denied");
    // A lone lead byte has no form on the disk.
    EXPECT_STREQ(OpenFailureCause(dir.str() + "/\x95").c_str(), "bad path");
}

TEST(CFile, AFifoIsRefusedWithoutWaitingForAWriter) {
    TempDir dir;
    std::string fifo = dir.str() + "/pipe";
    // Nobody ever writes to this FIFO, so a plain blocking open for reading would hang the test
    // here.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_STREQ(OpenFailureCause(fifo).c_str(), "access denied");
}

// The folder search saw a regular file; by the time it is opened it is a FIFO or a device,
// whose reading would wait or never end: the open file itself decides.
TEST(CFile, AFileReplacedAfterTheFolderSearchSawItIsLookedAtAgain) {
    TempDir dir;
    // The word "fifo" is only a mark for the branch below; the other entry is the target of a
    // link.
    for (const char* replacement : {"fifo", "/dev/zero"}) {
        SCOPED_TRACE(replacement);
        std::string path = dir.Write("a.txt", "x").string();
        FindRecord record;
        FindHandle search = FindFirstFile((dir.str() + "/a.txt").c_str(), record);
        ASSERT_TRUE(search);
        ASSERT_STREQ(record.name, "a.txt");
        // The search has already reported a regular file, so what it saw no longer holds from here
        // on.
        std::filesystem::remove(path);
        if (std::string(replacement) == "fifo")
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        else
            std::filesystem::create_symlink(replacement, path);
        EXPECT_STREQ(OpenFailureCause(path).c_str(), "access denied");
        // The next round writes a.txt afresh, which must not go into the FIFO or through the link
        // left by this one.
        std::filesystem::remove(path);
    }
}

// Settings, tag files and archives are opened through this: nothing but a regular file opens.
TEST(CFile, OpenRegularFileRefusesWhatIsNoRegularFileWithoutWaiting) {
    TempDir dir;
    std::string fifo = dir.str() + "/pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo, std::string("/dev/zero"), dir.str()}) {
        int error = 0;
        EXPECT_EQ(OpenRegularFile(path.c_str(), error), -1) << path;
        // This code of its own tells a refused kind of file from a failed system call, which gives
        // an errno value such as ENOENT below.
        EXPECT_EQ(error, kNotRegularFile) << path;
    }
    EXPECT_EQ(OpenErrorReason(kNotRegularFile).FirstId(), IDS_NOT_REGULAR_FILE);
    int error = 0;
    EXPECT_EQ(OpenRegularFile((dir.str() + "/missing").c_str(), error), -1);
    EXPECT_EQ(error, ENOENT);
    int fd = OpenRegularFile(dir.Write("a.txt", "x").c_str(), error);
    EXPECT_GE(fd, 0);
    // The descriptor is a bare number that nothing else closes, so the caller has to do it.
    close(fd);
}

TEST(CFile, FailuresOfAnOpenFileAreExceptions) {
    TempDir dir;
    std::string path = dir.Write("a.txt", "abc").string();
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead));
    try {
        file.Seek(-1, CFile::begin);
        FAIL() << "a seek before the start succeeded";
    } catch (const CDFileException& e) {
        EXPECT_EQ(e.m_cause, CDFileException::badSeek);
        EXPECT_EQ(e.m_path, path);
    }
    file.Close();
    char byte;
    // Reading after Close throws as well, and does not return 0 as it would at the end of a file.
    EXPECT_THROW(file.Read(&byte, 1), CDFileException);
}

TEST(CFile, CreatesAndKeepsFilesAsAsked) {
    TempDir dir;
    std::string path = dir.Write("a.txt", "abc").string();
    CFile file;
    ASSERT_TRUE(
        file.Open(path.c_str(), CFile::modeWrite | CFile::modeCreate | CFile::modeNoTruncate));
    // With modeNoTruncate the three bytes are kept. The second Open, made on the same object
    // without a Close, leaves the flag out and empties the file.
    EXPECT_EQ(file.GetLength(), 3u);
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeWrite | CFile::modeCreate));
    EXPECT_EQ(file.GetLength(), 0u);
}

TEST(CFile, StatusOfFilesFoldersAndLinks) {
    TempDir dir;
    std::string path = dir.Write("a.txt", "abcd").string();
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(path.c_str(), status));
    EXPECT_EQ(status.size, 4u);
    EXPECT_EQ(status.attributes, FileAttr::Archive);
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(status.lastWrite.seconds, st.st_mtime);

    // Taking away all write permission is what shows up as ReadOnly, next to Archive and not in
    // its place.
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    ASSERT_TRUE(CFile::GetStatus(path.c_str(), status));
    EXPECT_EQ(status.attributes, FileAttr::Archive | FileAttr::ReadOnly);

    ASSERT_TRUE(CFile::GetStatus(dir.str().c_str(), status));
    EXPECT_EQ(status.attributes, FileAttr::Folder);

    std::string dangling = dir.str() + "/dangling";
    std::filesystem::create_symlink(dir.path() / "nowhere", dangling);
    // A link whose target is missing still has a status, while the missing target asked for
    // directly has none.
    EXPECT_TRUE(CFile::GetStatus(dangling.c_str(), status));
    EXPECT_FALSE(CFile::GetStatus((dir.str() + "/nowhere").c_str(), status));
}

} // namespace
