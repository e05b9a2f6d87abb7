// The desktop program: starts and ends the run, owns the program object and the wx fills of
// the engine's ports, runs a requested dive from idle time and carries out the commands of
// the main window.
#pragma once

#include "app/CommandIds.h"
#include "app/DevicePorts.h"
#include "app/HelpBook.h"
#include "app/MainFrame.h"
#include "app/RecentFiles.h"
#include "app/ShellOpen.h"
#include "app/ShutdownSignals.h"
#include "app/WxMessageBox.h"
#include "app/WxMessagePump.h"
#include "dialogs/FindDialog.h"
#include "forms/DiveBoxes.h"
#include "platform/Ports.h"
#include "platform/PosixProgramStart.h"

#include <memory>
#include <string>
#include <wx/app.h>

class CResultRows;
class CZolvaneProgram;
struct TagFileResult;

class CWxBusyCursor : public IBusyCursor {
public:
    void SetBusy(bool busy) override;
};

class CZolvaneApp : public wxApp, public IMainFrameClient, public IDiveWindow {
public:
    CZolvaneApp();
    ~CZolvaneApp() override;
    bool OnInit() override;
    int OnRun() override;
    int OnExit() override;
    // Every dialog of the program's own is shown grey with black labels.
    int FilterEvent(wxEvent& event) override;

    CZolvaneProgram& Program() const { return *program_; }
    CMainFrame* Frame() const { return frame_; }
    CResultRows* Rows() const { return rows_; }
    const CHelpBook& Help() const { return help_; }
    const CShellOpen& ShellOpenRequests() const { return shellOpen_; }
    const CRecentFiles& RecentFiles() const { return recent_; }
    // Whether the settings reached the disk at exit.
    bool SettingsWritten() const { return settingsWritten_; }

    // The main window's side.
    CommandInputs CommandInputsNow() override;
    void RunCommand(int id) override;
    void FrameClosing(const wxRect* placement) override;

    // The dive command (DiveCommand.cpp): the find dialog, then the dive it confirmed, which
    // runs at the next idle time.
    FindDialogContext FindContext() const;
    FindDialogLinks FindLinks();
    void RunDiveCommand();
    void StartConfirmedDive();

    // Drag and drop (DragDrop.cpp): the selected row's file dragged out, files dropped on
    // the window taken as the next dive's types and area (false when refused).
    void DragSelectedResult();
    bool DropFiles(const wxArrayString& files);

    // What a dive asks of the main window.
    void RestoreFromIcon() override;
    void ActivateMainWindow() override;
    void UpdateResultList() override;
    std::string DocumentPath() override;

private:
    bool HandedToRunningProgram();
    bool OpenForLaterStart(const std::string& diskPath);
    void InstallPorts();
    void AcceptDrops();
    void CreateMainWindow();
    std::string StartupTagFile() const;
    void OnIdle(wxIdleEvent& event);
    // A shutdown signal: the running dive stops, open modal dialogs end, and the program
    // ends as closing its window does once no dive or dialog runs.
    void RequestShutdown();
    void ShutDownWhenFree();

    // The commands (AppCommands.cpp).
    bool OpenTagFile(const std::string& path);
    void ChooseAndOpen();
    void OpenRecent(int index);
    void Save();
    void SaveAs();
    void StartEditor();
    void ShowHelpIndex();
    void EditRegisteredKeywords();
    void SetView(bool dirRows, bool fileRows);
    void ShowDocumentTitle();
    void ShowRows();
    bool RunViewCommand(int id);
    bool RunOptionCommand(int id);
    bool RunFileCommand(int id);
    // The option settings and the search log (DialogCommands.cpp).
    bool RunDialogCommand(int id);
    void ReportTagFile(const TagFileResult& result, const std::string& path);

    CWxMessageBox box_;
    CWxMessagePump pump_;
    CDiveBoxes diveBoxes_; // the boxes that answer the dive's events
    CWxScreen screen_;
    CWxTextMeasure measure_;
    CWxKeyState keys_;
    PosixProgramStart programs_;
    CWxBusyCursor busy_;
    CHelpBook help_;
    bool draggingOut_ = false;
    CShellOpen shellOpen_{[this](const std::string& path) { return OpenForLaterStart(path); }};
    bool handedOver_ = false;
    FrontEndPorts previousPorts_;
    std::unique_ptr<CZolvaneProgram> program_;
    CRecentFiles recent_{kRecentFiles};
    CMainFrame* frame_ = nullptr;
    CResultRows* rows_ = nullptr;
    bool diveRunning_ = false;
    bool settingsWritten_ = false;
    std::unique_ptr<CShutdownSignals> signals_;
    bool shutdownRequested_ = false;
};
