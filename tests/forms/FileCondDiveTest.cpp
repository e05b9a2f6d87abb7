// The file conditions confirmed in the dialog narrow the program's next dive.
#include "document/TagDocument.h"
#include "document/ZolvaneProgram.h"
#include "forms/DiveBoxes.h"
#include "forms/FileCondForm.h"
#include "results/CFindList.h"
#include "search/FindSpec.h"
#include "support/FakePorts.h"
#include "support/LocalTime.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The file clock need not count from 1970, so the seconds are first taken as system time and then
// converted to the file clock.
void SetWritten(const fs::path& file, int64_t seconds) {
    auto since1970 = std::chrono::seconds(seconds);
    fs::last_write_time(file, fs::file_time_type::clock::from_sys(
                                  std::chrono::sys_time<std::chrono::seconds>(since1970)));
}

// The three files have the same text, so only their dates can tell them apart.
TEST(FileCondDive, ADateRangeFromTheDialogNarrowsTheDive) {
    // The zone has to be set before any LocalSeconds call, since file times and typed dates must
    // mean the same local time.
    ScopedTimeZone tokyo("JST-9");
    TempDir dir;
    FakePorts ports;
    SetWritten(dir.Write("tree/old.txt", "apple\r\n"), LocalSeconds(2023, 6, 1, 12));
    SetWritten(dir.Write("tree/new.txt", "apple\r\n"), LocalSeconds(2024, 6, 1, 12));
    SetWritten(dir.Write("tree/late.txt", "apple\r\n"), LocalSeconds(2024, 12, 31, 23, 59, 30));
    CZolvaneProgram program({dir.str() + "/zolvane.INI", dir.str() + "/METASTR.INI"});
    FindSpec& findSpec = program.FindSettings();

    FixedClock clock(LocalSeconds(2026, 12, 23, 15, 20));
    FileCondForm form(findSpec.fileCond, clock);
    FileCondControls shown = form.Open();
    shown.nDateCond = FileConditions::dcRange;
    shown.strStartDate = "24/01/01";
    shown.strEndDate = "24/12/31";
    // Confirm writes to the condition inside the program's own settings, which the form was given.
    // It must therefore come before the spec is prepared and the dive requested.
    ASSERT_TRUE(form.Confirm(shown).close);

    findSpec.strKeyword = "apple";
    findSpec.strFileType = "*.txt";
    findSpec.strArea = (dir.str() + "/tree/").c_str();
    ASSERT_EQ(findSpec.PrepareSpec(), 1);
    program.RequestDive();
    CDiveBoxes boxes;
    ASSERT_TRUE(program.RunRequestedDive(boxes).Completed());
    // No end time is typed, so the range runs to 23:59:59 on 31 December and takes in 23:59:30.
    EXPECT_EQ(program.Document().List().nFiles, 2); // new.txt, and late.txt in the last minute
    EXPECT_TRUE(ports.boxes.empty());
}

} // namespace
