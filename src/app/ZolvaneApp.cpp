#include "app/ZolvaneApp.h"

#include "app/AppIcon.h"
#include "app/DiveEnd.h"
#include "app/DiveFlag.h"
#include "app/ResultRows.h"
#include "core/text/ReasonText.h"
#include "core/text/StringTable.h"
#include "dialogs/DialogColours.h"
#include "dialogs/WxText.h"
#include "document/TagDocument.h"
#include "document/ZolvaneProgram.h"
#include "files/archives/CArchiveManager.h"
#include "files/archives/StaleExtractions.h"
#include "platform/PathRules.h"
#include "platform/ProfileFile.h"
#include "platform/ProgramFolders.h"
#include "results/CFindList.h"
#include "search/Messages.h"
#include "settings/Options.h"

#include <sys/stat.h>
#include <wx/dialog.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/translation.h>
#include <wx/utils.h>

void CWxBusyCursor::SetBusy(bool busy) {
    if (busy)
        wxBeginBusyCursor();
    else if (wxIsBusy())
        wxEndBusyCursor();
}

namespace {

bool FileExists(const std::string& programPath) {
    std::string disk;
    struct stat info {};
    return ProgramPathToDisk(programPath.c_str(), disk) && stat(disk.c_str(), &info) == 0 &&
           S_ISREG(info.st_mode);
}

wxRect PlacementOf(const COptions& options) {
    return wxRect(options.left, options.top, options.width, options.hight);
}

} // namespace

CZolvaneApp::CZolvaneApp() = default;
CZolvaneApp::~CZolvaneApp() = default;

// The start-up order matters: the screen must answer before the Options record checks the
// stored placement against it, and the main window is shown before a tag file loads into it.
bool CZolvaneApp::OnInit() {
    delete wxLog::SetActiveTarget(new wxLogStderr);
    // wx's own texts (the help window, stock buttons) in the user's language.
    wxTranslations::Set(new wxTranslations);
    wxTranslations::Get()->AddStdCatalog();
    if (HandedToRunningProgram())
        return true;
    bDiving = false;
    recent_.Load(CProfileFile::Open(SettingsFilePath()));
    InstallPorts();
    program_ =
        std::make_unique<CZolvaneProgram>(ProgramFiles{SettingsFilePath(), MetaStrFilePath()});
    CreateMainWindow();
    RemoveStaleExtractions(program_->Archives().SharedWorkFolder());

    std::string tagFile = StartupTagFile();
    if (!tagFile.empty() && FileExists(tagFile)) {
        frame_->Show();
        frame_->Update();
        OpenTagFile(tagFile);
    }
    if (argc <= 1)
        frame_->SetTitle(FromCp932(LoadStringText(IDS_APP_TITLE)));
    frame_->Show();
    Bind(wxEVT_IDLE, &CZolvaneApp::OnIdle, this);
    shellOpen_.Listen();
    signals_ = std::make_unique<CShutdownSignals>([this] { RequestShutdown(); });
    return true;
}

int CZolvaneApp::FilterEvent(wxEvent& event) {
    if (event.GetEventType() == wxEVT_SHOW && static_cast<wxShowEvent&>(event).IsShown())
        if (auto* window = wxDynamicCast(event.GetEventObject(), wxWindow))
            UseDialogColours(*window);
    return wxApp::FilterEvent(event);
}

int CZolvaneApp::OnRun() {
    return handedOver_ ? 0 : wxApp::OnRun();
}

// A start through the desktop entry gives its tag file to the program already running, unless
// that one refuses it (while it dives): then this start runs as a program of its own.
bool CZolvaneApp::HandedToRunningProgram() {
    if (argc < 3 || argv[1] != kShellOpenSwitch)
        return false;
    handedOver_ = CShellOpen::HandToRunningProgram(std::string(argv[2].utf8_str())) ==
                  ShellOpenAnswer::Opened;
    return handedOver_;
}

// An open request of a later start; refused while a dive runs.
bool CZolvaneApp::OpenForLaterStart(const std::string& diskPath) {
    std::string path;
    if (bDiving || !frame_ || !DiskPathToProgram(diskPath.c_str(), path))
        return false;
    OpenTagFile(path);
    frame_->Raise();
    return true;
}

void CZolvaneApp::InstallPorts() {
    FrontEndPorts ports;
    ports.box = &box_;
    ports.pump = &pump_;
    ports.measure = &measure_;
    ports.screen = &screen_;
    ports.keys = &keys_;
    ports.programs = &programs_;
    ports.busy = &busy_;
    previousPorts_ = InstallFrontEnd(ports);
}

void CZolvaneApp::CreateMainWindow() {
    frame_ = new CMainFrame(*this, pump_, PlacementOf(program_->Options()));
    frame_->SetIcon(DrawAppIcon());
    SetTopWindow(frame_);
    CFindList& list = program_->Document().List();
    rows_ = new CResultRows(frame_, list);
    program_->AttachRows(*rows_);
    measure_.MeasureIn(rows_);
    rows_->SetFocus();
    AcceptDrops();

    FrontEndPorts ports = InstalledFrontEnd();
    ports.panes = frame_;
    ports.window = this;
    ports.log = &list.log;
    InstallFrontEnd(ports);

    frame_->ShowRecentFiles(recent_);
    frame_->KeepOnTop(program_->Options().fAlwaysTop != 0);
    ShowDocumentTitle();
}

// The whole command line names the tag file; without one the automatic tag file serves
// when the options ask for it.
std::string CZolvaneApp::StartupTagFile() const {
    if (argc > 1) {
        int first = argv[1] == kShellOpenSwitch ? 2 : 1;
        wxString whole = argc > first ? argv[first] : wxString();
        for (int i = first + 1; i < argc; ++i)
            whole += " " + argv[i];
        std::string path;
        return DiskPathToProgram(whole.utf8_str(), path) ? path : std::string();
    }
    if (program_->Options().fDefTagAuto)
        return AutoTagFileProgramPath().c_str();
    return std::string();
}

// The dive runs inside one idle call; it dispatches events itself, so idle processing may be
// entered again meanwhile and must not start the dive a second time.
void CZolvaneApp::OnIdle(wxIdleEvent& event) {
    event.Skip();
    ShutDownWhenFree();
    if (!bDiving || diveRunning_)
        return;
    diveRunning_ = true;
    frame_->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    program_->RunRequestedDive(diveBoxes_);
    FinishDive();
    // An Esc or close request the dive did not take must not stop the next one.
    pump_.Reset();
    diveRunning_ = false;
    // What the throttle held back during the dive shows now.
    ShowRows();
    frame_->RepaintSoon();
    event.RequestMore();
    ShutDownWhenFree();
}

namespace {

bool AnyModalDialog() {
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal())
            return true;
    return false;
}

} // namespace

void CZolvaneApp::RequestShutdown() {
    shutdownRequested_ = true;
    if (bDiving)
        program_->StopDive();
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal())
            dialog->EndModal(wxID_CANCEL);
    wxWakeUpIdle();
}

// Called from idle time, in whichever event loop runs: the close waits for the dive and the
// dialogs to return to the main loop. A dive requested and not begun is not begun.
void CZolvaneApp::ShutDownWhenFree() {
    if (!shutdownRequested_ || diveRunning_ || AnyModalDialog())
        return;
    shutdownRequested_ = false;
    if (bDiving)
        FinishDive();
    if (frame_)
        frame_->Close(true);
    // Another top-level window (the help book) would keep the main loop running.
    ExitMainLoop();
}

void CZolvaneApp::FrameClosing(const wxRect* placement) {
    help_.Close();
    COptions& options = program_->Options();
    if (options.fDefTagAuto) {
        std::string autoPath = AutoTagFileProgramPath().c_str();
        TagFileResult result = program_->Document().OnSaveDocument(autoPath.c_str());
        if (!result.Succeeded())
            ReportTagFile(result, autoPath);
    }
    if (placement) {
        options.left = placement->x;
        options.top = placement->y;
        options.width = placement->width;
        options.hight = placement->height;
    }
    // The rows go with the window; the result list keeps them in memory until the end.
    program_->DetachRows();
    FrontEndPorts ports = InstalledFrontEnd();
    ports.panes = nullptr;
    ports.window = nullptr;
    InstallFrontEnd(ports);
    measure_.MeasureIn(nullptr);
    frame_ = nullptr;
    rows_ = nullptr;
}

int CZolvaneApp::OnExit() {
    if (handedOver_)
        return wxApp::OnExit();
    Reason error;
    settingsWritten_ =
        program_->Shutdown(error, [this](CProfileFile& profile) { recent_.Save(profile); });
    if (!settingsWritten_) {
        wxLogError("%s", FromCp932(ReasonText(error)));
        BoxMessage(IDS_SETTINGS_WRITE_ERROR, BoxType::IconExclamation);
    }
    program_.reset();
    InstallFrontEnd(previousPorts_);
    return wxApp::OnExit();
}

void CZolvaneApp::RestoreFromIcon() {
    if (frame_ && frame_->IsIconized())
        frame_->Iconize(false);
}

void CZolvaneApp::ActivateMainWindow() {
    if (frame_ && !frame_->IsActive())
        frame_->Raise();
}

void CZolvaneApp::UpdateResultList() {
    if (!frame_)
        return;
    rows_->RepaintSoon();
    frame_->RepaintSoon();
}

std::string CZolvaneApp::DocumentPath() {
    return program_->Document().GetPathName().c_str();
}
