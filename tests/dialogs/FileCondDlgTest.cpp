// The file conditions dialog on the screen: its controls follow the form, the texts it writes
// itself do not count as typing, refusals put the focus where the user must look, and cancel
// restores what was there.
#include "dialogs/FileCondDlg.h"

#include "GuiRun.h"
#include "Screenshot.h"
#include "core/text/StringTable.h"
#include "support/FakePorts.h"
#include "support/LocalTime.h"
#include "support/ScopedEnv.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <wx/checkbox.h>
#include <wx/image.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

namespace {

template <class Control> Control& Get(wxWindow& dialog, int id) {
    auto* control = dynamic_cast<Control*>(dialog.FindWindow(id));
    EXPECT_NE(control, nullptr) << id;
    return *control;
}

// What a click on the control sends.
void Click(wxWindow& control, wxEventType type) {
    // The event only notifies the handlers and does not change the control's state, so a radio
    // button or check box must be given its value first.
    wxCommandEvent event(type, control.GetId());
    event.SetEventObject(&control);
    control.GetEventHandler()->ProcessEvent(event);
}

// The radio button ids run upwards from DateNone in the order of the dc values, so adding the
// condition gives its button. SetValue sends no event of its own, hence the click after it.
void ChooseDateCond(wxWindow& dialog, int dateCond) {
    auto& radio = Get<wxRadioButton>(dialog, FileCondIds::DateNone + dateCond);
    radio.SetValue(true);
    Click(radio, wxEVT_RADIOBUTTON);
}

// The sum of red, green and blue of the darkest pixel of a picture.
int DarkestPixel(const wxImage& picture) {
    EXPECT_TRUE(picture.IsOk());
    // 765 is pure white, the highest sum possible. It is also the answer for a picture that could
    // not be taken, because the loop then never runs.
    int darkest = 3 * 255;
    const unsigned char* rgb = picture.GetData();
    for (int i = 0; picture.IsOk() && i < picture.GetWidth() * picture.GetHeight(); ++i)
        darkest = std::min(darkest, rgb[3 * i] + rgb[3 * i + 1] + rgb[3 * i + 2]);
    return darkest;
}

std::string Utf8(const wxString& text) {
    return text.utf8_string();
}

class FileCondDlgTest : public ::testing::Test {
protected:
    // The clock stands at Wednesday 23 December 2026, 15:20. The dates the tests expect are worked
    // out from that moment.
    FileCondDlgTest() : run(home), clock(LocalSeconds(2026, 12, 23, 15, 20)) {}

    wxTextCtrl& Field(CFileCondDlg& dialog, int id) { return Get<wxTextCtrl>(dialog, id); }
    bool Checked(CFileCondDlg& dialog, int dateCond) {
        return Get<wxRadioButton>(dialog, FileCondIds::DateNone + dateCond).GetValue();
    }

    // Members are built in the order they are declared, so the zone is already in force when the
    // constructor works out the clock's local time. In POSIX notation JST-9 means nine hours ahead
    // of UTC.
    ScopedTimeZone tokyo{"JST-9"};
    TempDir home;
    GuiRun run;
    FixedClock clock;
    FileConditions conditions;
};

TEST_F(FileCondDlgTest, OwnTextsAreNoTypingButTypedTextsChooseAny) {
    CFileCondDlg dialog(&run.frame(), conditions, clock);
    dialog.Show();
    EXPECT_TRUE(Checked(dialog, FileConditions::dcNone));
    // The fields are filled from the clock even while no date condition is chosen; they are merely
    // disabled.
    EXPECT_EQ(Utf8(Field(dialog, FileCondIds::StartDate).GetValue()), "26/12/23");
    EXPECT_EQ(Utf8(Field(dialog, FileCondIds::EndTime).GetValue()), "23:59");
    EXPECT_FALSE(Field(dialog, FileCondIds::StartDate).IsEnabled());

    ChooseDateCond(dialog, FileConditions::dcThisWeek);
    EXPECT_TRUE(Checked(dialog, FileConditions::dcThisWeek));
    // The week is taken to begin on Sunday, and the Sunday before Wednesday the 23rd is the 20th.
    EXPECT_EQ(Utf8(Field(dialog, FileCondIds::StartDate).GetValue()), "26/12/20");
    EXPECT_TRUE(Field(dialog, FileCondIds::EndTime).IsEnabled());

    Field(dialog, FileCondIds::StartTime).SetValue("9:30"); // as typing does, with a text event
    // Typing into one field moves the choice from this week to a free range but leaves the other
    // fields alone. The start date therefore stays at the 20th and combines with the typed 9:30 in
    // the stored start time.
    EXPECT_TRUE(Checked(dialog, FileConditions::dcRange));
    Click(*dialog.FindWindow(wxID_OK), wxEVT_BUTTON);
    EXPECT_EQ(conditions.GetStartTime(), LocalSeconds(2026, 12, 20, 9, 30));
    EXPECT_FALSE(dialog.IsShown());
}

TEST_F(FileCondDlgTest, AStartInTheFutureIsRefusedWithTheStartDateSelected) {
    FakePorts ports;
    CFileCondDlg dialog(&run.frame(), conditions, clock);
    dialog.Show();
    run.Settle();
    ChooseDateCond(dialog, FileConditions::dcRange);
    // One day after the fixed clock, the nearest date that lies in the future whatever the time
    // field holds.
    Field(dialog, FileCondIds::StartDate).SetValue("26/12/24");
    Click(*dialog.FindWindow(wxID_OK), wxEVT_BUTTON);
    run.Settle();
    ASSERT_EQ(ports.boxes.size(), 1u);
    EXPECT_EQ(ports.boxes[0].text, LoadStringText(IDS_START_TIME_FUTURE));
    EXPECT_TRUE(dialog.IsShown());
    long from = 0, to = 0;
    Field(dialog, FileCondIds::StartDate).GetSelection(&from, &to);
    EXPECT_EQ(from, 0);
    // The typed date has eight characters, so a selection from 0 to 8 covers the whole text and
    // the next key typed replaces it.
    EXPECT_EQ(to, 8);
    EXPECT_EQ(wxWindow::FindFocus(), &Field(dialog, FileCondIds::StartDate));
}

TEST_F(FileCondDlgTest, CancelRestoresFlagsAndTexts) {
    conditions.nDateCond = FileConditions::dcRange;
    conditions.strStartDate = "96/2/10";
    conditions.startTime = static_cast<int32_t>(LocalSeconds(1996, 2, 10));
    conditions.endTime = 0;
    CFileCondDlg dialog(&run.frame(), conditions, clock);
    dialog.Show();
    // The stored text is shown as it was written, with a one-digit month and a two-digit year, not
    // formatted anew from startTime.
    EXPECT_EQ(Utf8(Field(dialog, FileCondIds::StartDate).GetValue()), "96/2/10");
    // One flag and the date condition are changed here, so that cancel has both kinds of setting
    // to put back.
    Get<wxCheckBox>(dialog, FileCondIds::SysFile).SetValue(true);
    ChooseDateCond(dialog, FileConditions::dcToday);
    Click(*dialog.FindWindow(wxID_CANCEL), wxEVT_BUTTON);
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_EQ(conditions.nDateCond, FileConditions::dcRange);
    EXPECT_EQ(std::string(conditions.strStartDate), "96/2/10");
    EXPECT_EQ(conditions.startTime, LocalSeconds(1996, 2, 10));
    EXPECT_EQ(conditions.fSysFile, 0);
}

// The screen shows the date fields disabled, in grey, until a date condition is chosen, and
// then in the text's own darker colour.
TEST_F(FileCondDlgTest, ChoosingTodayShowsTheDateFieldsEnabled) {
    CFileCondDlg dialog(&run.frame(), conditions, clock);
    dialog.Show();
    run.WaitForPaint(dialog);
    wxTextCtrl& start = Field(dialog, FileCondIds::StartDate);
    // Only the two readings are compared, so the test does not depend on the exact greys of the
    // desktop theme. Disabled text is paler, which gives its darkest pixel a higher sum.
    int disabled = DarkestPixel(ScreenPicture(start));
    ChooseDateCond(dialog, FileConditions::dcToday);
    // Without this wait the second picture could still show the field as it was painted while
    // disabled.
    run.WaitForPaint(dialog);
    SaveScreenshot(dialog, "filecond-213");
    int enabled = DarkestPixel(ScreenPicture(start));
    EXPECT_LT(enabled, disabled);
}

} // namespace
