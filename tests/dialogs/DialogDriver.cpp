/*
 * Runs modal dialogs and sends them input from test code. ShowModal blocks, so RunModal queues the
 * steps beforehand, and the dialog's own event loop runs them. Press and PressKey process their
 * events at once, while Settle and PaintNow pump the active loop and therefore need one running.
 */
#include "DialogDriver.h"

#include <wx/evtloop.h>

int RunModal(wxDialog& dialog, const std::function<void()>& steps) {
    dialog.CallAfter([&dialog, steps] {
        Settle();
        steps();
        // After whatever the steps posted to the dialog.
        dialog.CallAfter([&dialog] {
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
    // Idle handlers may post new events or ask for more idle time, so both are repeated until
    // neither is left.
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
        // Without Skip the window's own paint handler would not run.
        event.Skip();
    };
    window.Bind(wxEVT_PAINT, onPaint);
    window.Refresh();
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    while (!painted)
        loop->Dispatch();
    window.Unbind(wxEVT_PAINT, onPaint);
    Settle();
}
