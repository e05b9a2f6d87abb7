#include "app/MainFrame.h"

#include "app/CommandIds.h"
#include "app/DiveFlag.h"
#include "app/MenuResource.h"
#include "app/PinnedLook.h"
#include "app/RecentFiles.h"
#include "app/ToolbarImages.h"
#include "app/WxMessagePump.h"
#include "core/text/StringTable.h"
#include "dialogs/WxText.h"

#include <algorithm>
#include <gtk/gtk.h>
#include <utility>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

namespace {

// Status panes by indicator, after the stretching pane 0.
constexpr int kIndicators[] = {Cmd::PanePaths, Cmd::PaneFiles, Cmd::PaneLines, Cmd::PaneScanned,
                               Cmd::PaneKeyword};
// One stretching pane and five indicators make 6, which has to match the size of panes_ in the
// class.
constexpr int kPanes = 1 + std::size(kIndicators);

// The window title: the first field of the document type string.
wxString FrameTitle() {
    return FromCp932(LoadStringText(IDS_DOC_TYPE)).BeforeFirst('\n');
}

wxString Prompt(int id) {
    return FromCp932(LoadStringText(id));
}

// Keys that run a command; the frame takes them before any menu accelerator could. Two
// items each show Ctrl+O and Ctrl+K: Ctrl+O is the option settings', Ctrl+K the search
// log's (the first item showing it).
struct KeyBinding {
    int modifiers;
    int key;
    int command;
};

constexpr KeyBinding kKeys[] = {
    {wxMOD_CONTROL, 'F', Cmd::Dive},      {wxMOD_CONTROL, 'O', Cmd::OptionSettings},
    {wxMOD_NONE, WXK_F1, Cmd::HelpIndex}, {wxMOD_CONTROL, 'S', Cmd::FileSave},
    {wxMOD_CONTROL, 'K', Cmd::SearchLog},
};

} // namespace

CMainFrame::CMainFrame(IMainFrameClient& client, CWxMessagePump& pump, const wxRect& placement)
    : wxFrame(nullptr, wxID_ANY, FrameTitle(), placement.GetPosition(), placement.GetSize()),
      client_(client), pump_(pump), placement_(placement.GetPosition()) {
    SetMenuBar(BuildMainMenu());
    CreateBars();
    BindCommands();
    Bind(wxEVT_CHAR_HOOK, &CMainFrame::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
    Bind(wxEVT_MOVE, &CMainFrame::OnFirstPlaced, this);
    PinDefaultLook(*this);
}

void CMainFrame::CreateBars() {
    CreateToolbar();
    CreateStatusPanes();
    SetPaneText(LoadStringText(IDS_IDLE_MESSAGE), 0);
    SetPaneText(nullptr, 0);
}

void CMainFrame::CreateToolbar() {
    wxToolBar* bar = CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT);
    bar->SetToolBitmapSize(wxSize(kToolImageSide, kToolImageSide));
    for (const ToolButton& button : ToolbarButtons()) {
        if (button.id == 0) {
            bar->AddSeparator();
            continue;
        }
        wxItemKind kind = button.id == Cmd::AlwaysOnTop ? wxITEM_CHECK : wxITEM_NORMAL;
        bar->AddTool(WxIdOf(button.id), ToolTip(button.id), ToolImageNow(button, false),
                     ToolImageNow(button, true), kind, ToolTip(button.id), Prompt(button.id));
    }
    bar->Realize();
    Bind(wxEVT_SYS_COLOUR_CHANGED, [this](wxSysColourChangedEvent& event) {
        PaintToolImages();
        event.Skip();
    });
}

// A button's image in the toolbar's colours as the theme gives them now.
wxBitmapBundle CMainFrame::ToolImageNow(const ToolButton& button, bool disabled) const {
    wxToolBar* bar = GetToolBar();
    wxColour ink =
        disabled ? wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT) : bar->GetForegroundColour();
    return ToolImage(button, ink, bar->GetBackgroundColour(), disabled);
}

// The images are drawn again when the theme changes.
void CMainFrame::PaintToolImages() {
    for (const ToolButton& button : ToolbarButtons()) {
        if (button.id == 0)
            continue;
        GetToolBar()->SetToolNormalBitmap(WxIdOf(button.id), ToolImageNow(button, false));
        GetToolBar()->SetToolDisabledBitmap(WxIdOf(button.id), ToolImageNow(button, true));
    }
}

// The prompt; a command without one (the help index) is named by its menu label.
wxString CMainFrame::ToolTip(int id) const {
    wxString prompt = Prompt(id);
    if (!prompt.empty())
        return prompt;
    wxMenuItem* item = GetMenuBar()->FindItem(WxIdOf(id));
    return item ? item->GetItemLabelText() : wxString();
}

namespace {

// wx's status bar paints a changed pane at once and waits for the X server to finish; during
// a dive the pane only waits for the events the message pump dispatches.
class CDiveStatusBar : public wxStatusBar {
public:
    CDiveStatusBar(wxWindow* parent, wxWindowID id, long style, const wxString& name)
        : wxStatusBar(parent, id, style, name) {
        PinDefaultLook(*this);
    }

protected:
    void DoUpdateStatusText(int number) override {
        if (!bDiving)
            return wxStatusBar::DoUpdateStatusText(number);
        // The bar already holds the new text here, so marking the pane's rectangle is enough: the
        // next paint event draws it.
        wxRect rect;
        if (GetFieldRect(number, rect))
            RefreshRect(rect);
    }
};

} // namespace

wxStatusBar* CMainFrame::OnCreateStatusBar(int number, long style, wxWindowID id,
                                           const wxString& name) {
    auto* bar = new CDiveStatusBar(this, id, style, name);
    bar->SetFieldsCount(number);
    return bar;
}

// The counters are as wide as their indicator strings. The keyword pane is as wide as its
// keyword needs, at most its indicator string, and gives way to pane 0's text down to a few
// characters; the window is never so narrow that pane 0 loses the end report's word.
void CMainFrame::CreateStatusPanes() {
    // No size grip: wx keeps its room free of the panes and then draws the last pane's text
    // short of it once more; the window's border resizes it.
    wxStatusBar* bar =
        CreateStatusBar(kPanes, wxSTB_ELLIPSIZE_END | wxSTB_SHOW_TIPS | wxFULL_REPAINT_ON_RESIZE);
    widths_[0] = -1;
    counterRoom_ = 0;
    for (int i = 1; i < kPanes; ++i) {
        widths_[i] = PaneWidthFor(Prompt(kIndicators[i - 1]));
        if (i < kPanes - 1)
            counterRoom_ += widths_[i];
    }
    keywordMax_ = widths_[kPanes - 1];
    keywordMin_ = PaneWidthFor("00");
    bar->SetStatusWidths(kPanes, widths_);
    SetStatusBarPane(0);
    SetMinClientSize(wxSize(counterRoom_ + keywordMin_ + PaneWidthFor(Prompt(IDS_NOT_FOUND)), -1));
    bar->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        LayOutPanes();
        event.Skip();
    });
}

int CMainFrame::PaneWidthFor(const wxString& text) const {
    return GetStatusBar()->GetTextExtent(text).GetWidth() + kPaneMargin;
}

void CMainFrame::LayOutPanes() {
    wxStatusBar* bar = GetStatusBar();
    if (!bar)
        return;
    int room = bar->GetClientSize().x - counterRoom_;
    int wanted = std::clamp(PaneWidthFor(Pane(kPanes - 1)), keywordMin_, keywordMax_);
    int keyword = std::clamp(room - PaneWidthFor(Pane(0)), keywordMin_, wanted);
    if (keyword == widths_[kPanes - 1])
        return;
    widths_[kPanes - 1] = keyword;
    bar->SetStatusWidths(kPanes, widths_);
}

void CMainFrame::BindCommands() {
    // Both ends of a range are included, so WxIdOf has to keep the ids between them in order; a
    // command outside both ranges would get neither handler.
    for (auto [first, last] :
         {std::pair{Cmd::Dive, Cmd::PanePaths}, std::pair{Cmd::FileOpen, Cmd::ToggleStatusBar}}) {
        Bind(wxEVT_MENU, &CMainFrame::OnCommand, this, WxIdOf(first), WxIdOf(last));
        Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateCommand, this, WxIdOf(first), WxIdOf(last));
    }
}

// wx paints the status bar at once on every text change, which a dive setting its counters
// for every hit cannot afford: its texts reach the bar once per repaint interval.
void CMainFrame::SetPaneText(const char* text, int pane) {
    if (text == nullptr) {
        for (int i = 1; i < kPanes; ++i)
            panes_[i] = PaneSlot{};
    } else if (pane >= 0 && pane < kPanes) {
        // Texts set in a row overwrite each other, and one replaced before Pane reads it is never
        // converted. A pane number outside 0 to 5 changes nothing.
        panes_[pane].waiting.assign(text);
        panes_[pane].stale = true;
    }
    RepaintSoon();
}

const wxString& CMainFrame::Pane(int pane) const {
    if (pane == 0 && !notice_.empty())
        return notice_;
    PaneSlot& shown = panes_[pane];
    if (shown.stale) {
        shown.text = FromCp932(shown.waiting.c_str());
        shown.stale = false;
    }
    return shown.text;
}

wxString CMainFrame::PaneText(int pane) const {
    return pane >= 0 && pane < kPanes ? Pane(pane) : wxString();
}

void CMainFrame::RepaintSoon() {
    if (!bDiving)
        notice_.clear();
    if (!repaint_.Due(bDiving))
        return;
    wxStatusBar* bar = GetStatusBar();
    if (!bar)
        return;
    for (int i = 0; i < kPanes; ++i)
        if (bar->GetStatusText(i) != Pane(i))
            bar->SetStatusText(Pane(i), i);
    // During a dive pane 0 names each file it reads: the panes keep the layout the dive
    // started with.
    if (!bDiving)
        LayOutPanes();
}

CommandState CMainFrame::StateOf(int id) {
    CommandInputs inputs = client_.CommandInputsNow();
    inputs.toolbarShown = GetToolBar() && GetToolBar()->IsShown();
    inputs.statusBarShown = GetStatusBar() && GetStatusBar()->IsShown();
    return StateOfCommand(id, inputs);
}

void CMainFrame::OnUpdateCommand(wxUpdateUIEvent& event) {
    CommandState state = StateOf(CommandOfWxId(event.GetId()));
    event.Enable(state.enabled);
    // `checked` is empty for a command without a check mark; wx must not be asked to check a plain
    // menu item.
    if (state.checked)
        event.Check(*state.checked);
}

void CMainFrame::OnCommand(wxCommandEvent& event) {
    int id = CommandOfWxId(event.GetId());
    // The state is worked out again because an item may still look enabled from its last update
    // while the program has moved on.
    if (!StateOf(id).enabled)
        return;
    if (id == Cmd::ToggleToolbar)
        return ToggleBar(GetToolBar());
    if (id == Cmd::ToggleStatusBar)
        return ToggleBar(GetStatusBar());
    client_.RunCommand(id);
}

void CMainFrame::ToggleBar(wxWindow* bar) {
    if (!bar)
        return;
    bar->Show(!bar->IsShown());
    SendSizeEvent();
}

bool CMainFrame::RunBoundKey(const wxKeyEvent& event) {
    for (const KeyBinding& binding : kKeys) {
        if (event.GetKeyCode() != binding.key || event.GetModifiers() != binding.modifiers)
            continue;
        if (StateOf(binding.command).enabled)
            client_.RunCommand(binding.command);
        return true;
    }
    return false;
}

// Esc is a dive's stop key and means nothing otherwise; it never reaches a control or a
// menu accelerator.
void CMainFrame::OnCharHook(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE && event.GetModifiers() == wxMOD_NONE) {
        if (bDiving)
            pump_.NoteEscape();
        return;
    }
    if (!RunBoundKey(event))
        event.Skip();
}

// A window manager places a new window by rules of its own, whatever position the window
// asks for, and moves one already on the screen where it asks: the first placement on the
// screen is answered with the stored one.
void CMainFrame::OnFirstPlaced(wxMoveEvent& event) {
    event.Skip();
    if (!IsShownOnScreen())
        return;
    Unbind(wxEVT_MOVE, &CMainFrame::OnFirstPlaced, this);
    if (GetPosition() != placement_)
        Move(placement_);
}

void CMainFrame::OnClose(wxCloseEvent& event) {
    if (bDiving && event.CanVeto()) {
        pump_.NoteClose();
        event.Veto();
        // Pane 0 says why until the dive ends, whatever the dive shows there meanwhile.
        notice_ = Prompt(IDS_CLOSE_WHILE_DIVING);
        RepaintSoon();
        return;
    }
    wxRect placement = GetRect();
    client_.FrameClosing(IsIconized() || IsMaximized() ? nullptr : &placement);
    Destroy();
}

void CMainFrame::DoGiveHelp(const wxString& text, bool show) {
    if (!GetStatusBar())
        return;
    // This text is already a wxString, so it goes past `waiting`; clearing `stale` keeps an older
    // waiting text from overwriting it at the next read.
    panes_[0].text = show && !text.empty() ? text : Prompt(IDS_IDLE_MESSAGE);
    panes_[0].stale = false;
    RepaintSoon();
}

void CMainFrame::KeepOnTop(bool onTop) {
    long style = GetWindowStyleFlag();
    SetWindowStyleFlag(onTop ? style | wxSTAY_ON_TOP : style & ~wxSTAY_ON_TOP);
}

void CMainFrame::ShowRecentFiles(const CRecentFiles& recent) {
    wxMenu* menu = GetMenuBar()->GetMenu(0);
    // The first call finds the placeholder and keeps its position and label, since the item itself
    // is destroyed below. Menu 0 must therefore be the file menu.
    if (recentShown_ == 0) {
        recentPlaceholder_ =
            menu->FindChildItem(WxIdOf(Cmd::RecentFirst), &recentPosition_)->GetItemLabel();
        recentShown_ = 1;
    }
    // Each removal moves the next entry up to recentPosition_, so the same position serves every
    // time. Going from 3 entries to 4 destroys three items there, then inserts four from that
    // position on.
    for (int i = 0; i < recentShown_; ++i)
        menu->Destroy(menu->FindItemByPosition(recentPosition_));
    recentShown_ = std::max(recent.Count(), 1);
    if (recent.Count() == 0) {
        menu->Insert(recentPosition_, WxIdOf(Cmd::RecentFirst), recentPlaceholder_,
                     Prompt(Cmd::RecentFirst));
        return;
    }
    for (int i = 0; i < recent.Count(); ++i) {
        wxString path = FromCp932(recent.At(i));
        // A single & in a path would be taken as a mnemonic mark. As the second entry, a&b.tag
        // becomes "&2 a&&b.tag".
        path.Replace("&", "&&");
        menu->Insert(recentPosition_ + i, WxIdOf(Cmd::RecentFirst + i),
                     wxString::Format("&%d ", i + 1) + path, Prompt(Cmd::RecentFirst + i));
    }
}

// Under a window manager wx shows a new window only once it knows the size of the frame
// around it, and realizes it before with a 2 x 1 allocation so that GTK does not size it;
// GTK 3.24 sizes it all the same, and the toolbar and the list's scroll bar, laid out in
// 2 x 1 pixels, fill stderr with warnings. Given the size it will have, the window is laid
// out once, as it will be shown.
bool CMainFrame::Show(bool show) {
    if (show && !IsShown() && !gtk_widget_get_realized(m_widget)) {
        SendSizeEvent(); // the bars and the list take their places in the window's size
        int width, height;
        GTKDoGetSize(&width, &height);
        GtkAllocation whole = {0, 0, width, height};
        gtk_widget_set_allocation(m_widget, &whole);
    }
    return wxFrame::Show(show);
}
