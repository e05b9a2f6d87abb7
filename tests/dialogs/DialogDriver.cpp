/*
 * Runs test steps inside a dialog's own modal loop and plays the user by handing made-up events
 * straight to windows. RunModal queues the steps before ShowModal starts the loop that will run
 * them. Press, PressKey and ClickTab return after the handlers have run, while whatever those
 * handlers post waits for Settle or the loop. Settle and PaintNow need an active event loop.
 */
#include "DialogDriver.h"

#include "EventWait.h"
#include "dialogs/TabDlg.h"

#include <wx/evtloop.h>

int RunModal(wxDialog& dialog, const std::function<void()>& steps) {
    dialog.CallAfter([&dialog, steps] {
        Settle();
        steps();
        // After whatever the steps posted to the dialog.
        dialog.CallAfter([&dialog] {
            // A step may already have ended the loop, for instance by pressing OK, and EndModal is
            // only valid while the dialog is modal.
            if (dialog.IsModal())
                dialog.EndModal(wxID_ABORT);
        });
    });
    return dialog.ShowModal();
}

void Press(wxWindow& button) {
    wxCommandEvent press(wxEVT_BUTTON, button.GetId());
    press.SetEventObject(&button);
    button.ProcessWindowEvent(press);
}

void Settle() {
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    // Idle handlers can queue further events, so both are repeated until no idle handler asks for
    // more.
    do {
        while (loop->Pending())
            loop->Dispatch();
    } while (wxTheApp->ProcessIdle());
}

void PressKey(wxWindow& window, int keyCode) {
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = keyCode;
    key.SetEventObject(&window);
    window.ProcessWindowEvent(key);
}

// GTK paints on its frame clock; Dispatch waits for that frame like for any other event.
void PaintNow(wxWindow& window) {
    bool painted = false;
    auto onPaint = [&painted](wxPaintEvent& event) {
        painted = true;
        event.Skip();
    };
    window.Bind(wxEVT_PAINT, onPaint);
    window.Refresh();
    DispatchUntil("a paint", [&painted] { return painted; });
    // wxWidgets finds a bound functor by its identity, so this must be the same object that was
    // bound.
    window.Unbind(wxEVT_PAINT, onPaint);
    Settle();
}

void ClickTab(CTabDlg& dialog, int index) {
    TabRect tab = dialog.Geometry().Outline(index, false);
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.m_x = (tab.left + tab.right) / 2;
    click.m_y = (tab.top + tab.bottom) / 2;
    click.SetEventObject(&dialog);
    dialog.ProcessWindowEvent(click);
}
