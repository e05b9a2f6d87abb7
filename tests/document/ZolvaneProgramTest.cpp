// What the program object writes when a run ends.
#include "document/ZolvaneProgram.h"

#include "core/text/ReasonText.h"
#include "document/TagDocument.h"
#include "forms/DiveBoxes.h"
#include "results/CFindList.h"
#include "support/FakePorts.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace {

ino_t Inode(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_ino;
}

} // namespace

// A write replaces the file by a rename, which gives it a new inode; a run that changes
// nothing keeps the very file it read.
TEST(ZolvaneProgramTest, ARunThatChangesNothingWritesNoSettings) {
    TempDir dir;
    FakePorts ports;
    ProgramFiles files{dir.str() + "/zolvane.INI", dir.str() + "/METASTR.INI"};
    Reason error;
    {
        CZolvaneProgram first(files);
        ASSERT_TRUE(first.Shutdown(error)) << ReasonText(error);
    }
    std::string written = ReadBytes(files.settingsFile);
    ASSERT_FALSE(written.empty());
    ino_t inode = Inode(files.settingsFile);

    CZolvaneProgram second(files);
    ASSERT_TRUE(second.Shutdown(error)) << ReasonText(error);
    EXPECT_EQ(ReadBytes(files.settingsFile), written);
    EXPECT_EQ(Inode(files.settingsFile), inode);
}

// The idle step runs a dive only after the dive command asked for one, and only once.
TEST(ZolvaneProgramTest, NothingRunsUnlessADiveWasRequested) {
    TempDir dir;
    FakePorts ports;
    CZolvaneProgram program({dir.str() + "/zolvane.INI", dir.str() + "/METASTR.INI"});
    CDiveBoxes boxes;
    EXPECT_FALSE(program.RunRequestedDive(boxes).Started());
    EXPECT_TRUE(program.Document().List().log.strLog.IsEmpty());
}
