// The message-box port: each box type shows its buttons and icon, and each button answers.
#include "GuiRun.h"
#include "app/MessageDialog.h"
#include "platform/Ports.h"

#include <gtest/gtest.h>
#include <vector>
#include <wx/button.h>
#include <wx/statbmp.h>

namespace {

struct BoxCase {
    int type;
    // Runs parallel to the answers: the button at index i must give the answer at index i.
    std::vector<int> buttons; // wx ids in order
    std::vector<int> answers; // the answer of each
    long icon;
    // In each row this equals the answer of the last button: Cancel where there is one, otherwise
    // Ignore, No or the lone Ok.
    int escapeAnswer;
};

const BoxCase kBoxes[] = {
    {BoxType::Ok, {wxID_OK}, {BoxAnswer::Ok}, 0, BoxAnswer::Ok},
    {BoxType::OkCancel | BoxType::IconQuestion,
     {wxID_OK, wxID_CANCEL},
     {BoxAnswer::Ok, BoxAnswer::Cancel},
     wxICON_QUESTION,
     BoxAnswer::Cancel},
    {BoxType::AbortRetryIgnore | BoxType::IconStop,
     {wxID_ABORT, wxID_RETRY, wxID_IGNORE},
     {BoxAnswer::Abort, BoxAnswer::Retry, BoxAnswer::Ignore},
     wxICON_ERROR,
     BoxAnswer::Ignore},
    {BoxType::YesNoCancel | BoxType::IconExclamation,
     {wxID_YES, wxID_NO, wxID_CANCEL},
     {BoxAnswer::Yes, BoxAnswer::No, BoxAnswer::Cancel},
     wxICON_WARNING,
     BoxAnswer::Cancel},
    {BoxType::YesNo | BoxType::IconInformation,
     {wxID_YES, wxID_NO},
     {BoxAnswer::Yes, BoxAnswer::No},
     wxICON_INFORMATION,
     BoxAnswer::No},
    {BoxType::RetryCancel | BoxType::IconStop,
     {wxID_RETRY, wxID_CANCEL},
     {BoxAnswer::Retry, BoxAnswer::Cancel},
     wxICON_ERROR,
     BoxAnswer::Cancel},
};

std::vector<int> ButtonsOf(wxWindow& dialog) {
    std::vector<int> ids;
    // Looks at direct children only and keeps their order, so the comparison with the table checks
    // the order of the buttons as well as their presence.
    for (wxWindow* child : dialog.GetChildren())
        if (dynamic_cast<wxButton*>(child))
            ids.push_back(child->GetId());
    return ids;
}

bool HasIcon(wxWindow& dialog) {
    for (wxWindow* child : dialog.GetChildren())
        if (dynamic_cast<wxStaticBitmap*>(child))
            return true;
    return false;
}

// Shows the box modally and presses one button from inside its loop.
int AnswerAfterPressing(int type, int wxId) {
    CMessageDialog box(nullptr, "text", type);
    // Queued before the modal loop starts, so it runs inside that loop. Capturing the box by
    // reference holds because ShowAndAnswer returns before the box goes out of scope.
    box.CallAfter([&box, wxId] {
        wxCommandEvent press(wxEVT_BUTTON, wxId);
        press.SetEventObject(box.FindWindow(wxId));
        // Sent to the button itself; as a command event it travels up to the dialog, as a real
        // click would.
        box.FindWindow(wxId)->ProcessWindowEvent(press);
    });
    return box.ShowAndAnswer();
}

} // namespace

TEST(MessageBox, EachTypeShowsItsButtonsAndIconAndAnswers) {
    TempDir home;
    // Dialogs need a started wx application, even though these boxes have no parent window.
    GuiRun run(home);
    for (const BoxCase& c : kBoxes) {
        SCOPED_TRACE(c.type);
        // This box is only inspected and never shown. Each press below uses a fresh box, since a
        // modal run ends with its answer.
        CMessageDialog box(nullptr, wxString::FromUTF8("検索を中止します"), c.type);
        EXPECT_EQ(ButtonsOf(box), c.buttons);
        EXPECT_EQ(HasIcon(box), c.icon != 0);
        EXPECT_EQ(box.Style().iconFlag, c.icon);
        // Checks the button that the Escape key stands for through its id, without sending a key.
        EXPECT_EQ(box.AnswerOf(box.GetEscapeId()), c.escapeAnswer);
        for (std::size_t i = 0; i < c.buttons.size(); ++i)
            EXPECT_EQ(AnswerAfterPressing(c.type, c.buttons[i]), c.answers[i])
                << "button " << c.buttons[i];
    }
}
