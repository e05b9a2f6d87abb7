/*
 * Runs FolderChoice against a scripted picker, checking where the folder dialog starts and what
 * path comes out. Run shows the picker, checks the answer and either stores it in path and returns
 * 1, shows the picker again after a refusal, or returns 0 when the user cancels.
 */
#include "forms/FolderChoice.h"

#include "core/text/StringTable.h"
#include "files/FolderUtil.h"
#include "support/FakePorts.h"

#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Answers each showing from `answers` (an empty optional: the user cancels) and records where
// each showing started.
class FakePicker : public IFolderPicker {
public:
    // The start is recorded before the answer is looked at, so cancelled showings count too. A
    // used-up script also cancels, which keeps a repeating dialog from looping forever.
    bool Pick(const std::string& start, const char* caption, std::string& chosen) override {
        starts.push_back(start);
        captions.push_back(caption);
        if (answers.empty() || answers.front().empty()) {
            if (!answers.empty())
                answers.pop_front();
            return false;
        }
        chosen = answers.front();
        answers.pop_front();
        return true;
    }
    std::deque<std::string> answers;
    std::vector<std::string> starts;
    std::vector<std::string> captions;
};

// The dialog starts without the trailing separator and the result carries exactly one, whether or
// not the answer had it. The root is the exception, because "/" without its separator would be
// empty.
TEST(FolderChoice, StartsInTheFolderAndAnswersItWithOneSeparator) {
    struct Case {
        const char* area;
        const char* start;
        const char* shown; // what the dialog shows when the user presses OK
        const char* path;
    };
    const Case cases[] = {
        {"/data/docs/", "/data/docs", "/data/docs", "/data/docs/"},
        {"/data/docs", "/data/docs", "/data/docs", "/data/docs/"},
        {"/data/Docs/", "/data/Docs", "/data/Docs/", "/data/Docs/"}, // case is kept
        {"/", "/", "/", "/"},
    };
    for (const Case& c : cases) {
        FakePicker picker;
        picker.answers = {c.shown};
        FolderChoice choice(c.area, IDS_AREA_DIALOG_TITLE);
        EXPECT_EQ(choice.Run(picker), 1) << c.area;
        EXPECT_EQ(picker.starts, std::vector<std::string>{c.start}) << c.area;
        EXPECT_EQ(std::string(choice.path), c.path) << c.area;
        EXPECT_EQ(picker.captions, std::vector<std::string>{LoadStringText(IDS_AREA_DIALOG_TITLE)});
    }
}

TEST(FolderChoice, WithoutAFolderItStartsInTheCurrentOne) {
    FakePicker picker;
    FolderChoice choice("", IDS_AREA_DIALOG_TITLE);
    // The script is empty, so this showing is cancelled: Run returns 0 and path stays empty.
    EXPECT_EQ(choice.Run(picker), 0);
    EXPECT_EQ(picker.starts, std::vector<std::string>{std::string(GetCurrentFolder())});
    EXPECT_TRUE(choice.path.IsEmpty());
}

TEST(FolderChoice, AFolderNameWithoutCp932FormIsRefusedAndTheDialogComesBack) {
    FakePorts ports;
    FakePicker picker;
    picker.answers = {"/data/\xF0\x9F\x98\x80", ""}; // an emoji folder, then cancel
    FolderChoice choice("/data/", IDS_AREA_DIALOG_TITLE);
    EXPECT_EQ(choice.Run(picker), 0);
    ASSERT_EQ(ports.boxes.size(), 1u);
    EXPECT_EQ(ports.boxes[0].text, LoadStringText(IDS_NO_CP932_FORM));
    // The second showing starts in the refused folder, not in the original one, so the user goes
    // on from where they were.
    EXPECT_EQ(picker.starts, (std::vector<std::string>{"/data", "/data/\xF0\x9F\x98\x80"}));
}

} // namespace
