// Driving modal dialogs from inside their own loop: the test's steps run once the dialog
// is shown, and a dialog still open when they end is closed (answering wxID_ABORT), so a
// failed step never leaves a test waiting.
#pragma once

#include <functional>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>

class wxTextCtrl;

// Shows `dialog` modally, runs `steps` inside its loop and answers ShowModal's result;
// what the steps posted to the dialog is handled before the safety close.
int RunModal(wxDialog& dialog, const std::function<void()>& steps);

// Runs `steps` on the next dialog of type D that opens modally (from a button the test is
// about to press).
template <class D> void WhenModal(std::function<void(D&)> steps) {
    wxTheApp->CallAfter([steps] {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<D*>(window);
            if (dialog && dialog->IsModal()) {
                steps(*dialog);
                if (dialog->IsModal())
                    dialog->EndModal(wxID_ABORT);
                return;
            }
        }
        ADD_FAILURE() << "no such dialog opened";
    });
}

// A click on a button, as its handlers see it.
void Press(wxWindow& button);
// Handles every event waiting, so windows are painted and placed.
void Settle();
// Repaints a shown window and returns once the screen holds the new painting, so a
// screenshot shows what the window shows now.
void PaintNow(wxWindow& window);
// A key pressed in `window`, as the dialog's key hooks see it.
void PressKey(wxWindow& window, int keyCode);
