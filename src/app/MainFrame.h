// The main window: the menu, the toolbar, the six status panes and the place of the result
// list. It routes every command to its client, asks the client for the state of the
// program when it updates the commands, refuses to close during a dive and reports Esc and
// close requests of a running dive to the message pump.
#pragma once

#include "app/CommandStates.h"
#include "app/RepaintThrottle.h"
#include "platform/Ports.h"

#include <string>
#include <wx/bmpbndl.h>
#include <wx/frame.h>

class CWxMessagePump;
class CRecentFiles;
struct ToolButton;

class IMainFrameClient {
public:
    virtual ~IMainFrameClient() = default;
    // The state the command rules look at; the frame adds its own bars.
    virtual CommandInputs CommandInputsNow() = 0;
    virtual void RunCommand(int id) = 0;
    // The window is about to close. `placement` is its outer rectangle, or null when it is
    // minimised or maximised (then the stored placement stays).
    virtual void FrameClosing(const wxRect* placement) = 0;
};

class CMainFrame : public wxFrame, public IStatusPanes {
public:
    CMainFrame(IMainFrameClient& client, CWxMessagePump& pump, const wxRect& placement);

    // Pane 0 the prompts and status texts, panes 1 to 4 the counters, pane 5 the keyword.
    // No text (null) empties panes 1 to 5.
    void SetPaneText(const char* text, int pane) override;
    wxString PaneText(int pane) const;

    // The recent file list's place in the file menu shows these entries (the grayed
    // placeholder while there are none).
    void ShowRecentFiles(const CRecentFiles& recent);
    // Puts the window above all others or makes it an ordinary window.
    void KeepOnTop(bool onTop);
    // The state the update handlers give the command now.
    CommandState StateOf(int id);

    // Shows the status texts set since the last time, at most once per interval while a
    // dive runs.
    void RepaintSoon();
    // Pane 0 shows a command's prompt while its item or button is pointed at, and the idle
    // text when the prompt ends.
    void DoGiveHelp(const wxString& text, bool show) override;
    // The first show lays the window out in its own size before GTK allocates it.
    bool Show(bool show = true) override;

protected:
    wxStatusBar* OnCreateStatusBar(int number, long style, wxWindowID id,
                                   const wxString& name) override;

private:
    void CreateBars();
    void CreateToolbar();
    wxBitmapBundle ToolImageNow(const ToolButton& button, bool disabled) const;
    void PaintToolImages();
    wxString ToolTip(int id) const;
    void CreateStatusPanes();
    int PaneWidthFor(const wxString& text) const;
    // Shares the status bar's width between pane 0 and the keyword pane.
    void LayOutPanes();
    void BindCommands();
    void OnCommand(wxCommandEvent& event);
    void OnUpdateCommand(wxUpdateUIEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnFirstPlaced(wxMoveEvent& event);
    void ToggleBar(wxWindow* bar);
    bool RunBoundKey(const wxKeyEvent& event);

    IMainFrameClient& client_;
    CWxMessagePump& pump_;
    wxPoint placement_;         // where the window belongs on the screen
    wxString notice_;           // shown in pane 0 instead of its text while not empty
    size_t recentPosition_ = 0; // position of the recent file list in the file menu
    int recentShown_ = 0;       // items it has there (the placeholder counts as one)
    wxString recentPlaceholder_;
    CRepaintThrottle repaint_;
    // The status texts, shown at the next repaint. A dive sets its counters at every hit,
    // so a text set in CP932 waits as bytes and is converted only when it is looked at.
    struct PaneSlot {
        std::string waiting;
        bool stale = false;
        wxString text;
    };
    const wxString& Pane(int pane) const;
    mutable PaneSlot panes_[6];
    static constexpr int kPaneMargin = 12; // a pane's borders and a little air
    int widths_[6] = {};
    int counterRoom_ = 0; // the counter panes together
    int keywordMin_ = 0;
    int keywordMax_ = 0;
};
