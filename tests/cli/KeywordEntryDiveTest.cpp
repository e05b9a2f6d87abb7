// What the keyword entry dialog confirms reaches METASTR.INI at the program's exit, and the
// command-line dive expands references to it from there.
#include "DiveRunner.h"
#include "core/text/ReasonText.h"
#include "document/ZolvaneProgram.h"
#include "forms/KeywordEntryForm.h"
#include "forms/KeywordEntryRules.h"
#include "support/FakePorts.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

TEST_F(CliTest, ARegisteredKeywordConfirmedInTheDialogIsExpandedByTheDive) {
    std::string a = File("a.txt", "apple\r\n");
    std::string b = File("b.txt", "pear\r\n");
    File("c.txt", "cherry\r\n");
    std::filesystem::create_directories(runner.home);
    {
        // The block destroys the program and its ports before the dive starts, so the keyword can
        // reach the dive only through the disk.
        FakePorts ports;
        CZolvaneProgram program({runner.home + "/zolvane-dive.INI", runner.home + "/METASTR.INI"});
        CDString keyword;
        KeywordEntryForm form(keyword, program.Keywords(), true);
        int index = -1;
        // The entry goes into the form's working store, so Confirm must follow, and then Shutdown.
        ASSERT_TRUE(KeywordEntryRules::Add(form.WorkingStore(), "fruit", "apple || pear", index));
        form.Confirm();
        Reason error;
        ASSERT_TRUE(program.Shutdown(error)) << ReasonText(error);
        EXPECT_TRUE(ports.boxes.empty());
    }
    DiveResult r = Dive({"-e", "[[fruit]]"});
    EXPECT_EQ(SortedLines(r.out), SortedLines(a + ":1:apple\n" + b + ":1:pear\n")) << r.err;
}

} // namespace
