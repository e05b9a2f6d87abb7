/*
 * Gathers the state the command rules look at and carries out commands by their number. RunCommand
 * handles the recent files itself, then offers the number to one group after another until one
 * takes it. View commands change the shared options or the document's result list, and ShowRows
 * then repaints. Opening and saving go through the document, whose TagFileResult decides between
 * an error box and an update of the recent file list. Paths from the file dialogs are turned into
 * program paths before they reach the document.
 */
#include "app/AboutDialog.h"
#include "app/CommandIds.h"
#include "app/DiveFlag.h"
#include "app/HelpBook.h"
#include "app/ResultRows.h"
#include "app/ZolvaneApp.h"
#include "core/text/ReasonText.h"
#include "core/text/StringTable.h"
#include "dialogs/KeywordDlg.h"
#include "dialogs/WxText.h"
#include "document/TagDocument.h"
#include "document/ZolvaneProgram.h"
#include "platform/PathRules.h"
#include "platform/ProgramFolders.h"
#include "results/CFindList.h"
#include "search/Messages.h"
#include "settings/Options.h"

#include <wx/filedlg.h>
#include <wx/filename.h>

namespace {

// The file dialogs offer tag files; GTK adds no filter of its own, so all files are offered too.
wxString TagFileFilter() {
    // The document type text is one string of fields parted by newlines; the escape character 0
    // turns escaping off, so a backslash stays as it is. The text needs at least four fields,
    // since index 3 is read without a check.
    wxArrayString fields = wxSplit(FromCp932(LoadStringText(IDS_DOC_TYPE)), '\n', 0);
    return fields[3] + "|*.tax|*.*|*";
}

// Empty when the settings folder has no program path form.
std::string ProgramFolder() {
    std::string folder;
    return DiskPathToProgram(SettingsFolder().c_str(), folder) ? folder : std::string();
}

// A path from a file dialog as a program path; a name without a CP932 form is refused with
// the file error message.
bool ProgramPathOf(const wxString& chosen, std::string& path) {
    if (DiskPathToProgram(chosen.utf8_str(), path))
        return true;
    BoxMessage(IDS_FILE_OPEN_ERROR, BoxType::IconExclamation);
    return false;
}

} // namespace

// A fresh snapshot on each call. The two bar flags, toolbarShown and statusBarShown, are not
// filled in here and keep their default, false.
CommandInputs CZolvaneApp::CommandInputsNow() {
    CFindList& list = program_->Document().List();
    const COptions& options = program_->Options();
    CommandInputs in;
    in.diving = bDiving;
    in.entries = list.Array().GetSize();
    in.rows = list.ListBox().GetCount();
    in.rowSelected = list.GetCurSel() >= 0;
    // CanOpen is asked only when a row is selected; a selected row that cannot be opened counts as
    // a folder.
    in.selectedIsFolder = in.rowSelected && !list.CanOpen();
    in.sortMode = list.Array().nSortMode;
    in.alwaysTop = options.fAlwaysTop != 0;
    in.iconWhileDiving = options.fIcon != 0;
    in.dragServer = options.fDragServer != 0;
    in.dirRows = options.fDir != 0;
    in.fileRows = options.fFile != 0;
    in.recentFiles = recent_.Count();
    in.helpAvailable = CHelpBook::Available();
    return in;
}

// A group's true means "this number was mine", not that the command succeeded, and it keeps the
// later groups from being asked. A number that nobody takes does nothing.
void CZolvaneApp::RunCommand(int id) {
    // The place in the list is the distance from the first recent number: 57618 - 57616 opens
    // entry 2, the third one.
    if (id >= Cmd::RecentFirst && id <= Cmd::RecentLast)
        return OpenRecent(id - Cmd::RecentFirst);
    if (RunFileCommand(id) || RunViewCommand(id) || RunOptionCommand(id) || RunDialogCommand(id))
        return;
    switch (id) {
    case Cmd::Dive:
        RunDiveCommand();
        break;
    case Cmd::HelpIndex:
        ShowHelpIndex();
        break;
    case Cmd::StopDive:
        bDiving = false;
        program_->StopDive();
        break;
    case Cmd::About: {
        CAboutDialog about(frame_);
        about.ShowModal();
        break;
    }
    default:
        break;
    }
}

bool CZolvaneApp::RunFileCommand(int id) {
    switch (id) {
    case Cmd::FileOpen:
        ChooseAndOpen();
        return true;
    case Cmd::FileSave:
        Save();
        return true;
    case Cmd::FileSaveAs:
        SaveAs();
        return true;
    case Cmd::AppExit:
    case Cmd::ExitByPost:
        // Close without force leaves the frame's close handler free to refuse.
        frame_->Close();
        return true;
    case Cmd::StartEditor:
        StartEditor();
        return true;
    default:
        return false;
    }
}

// Cases that break share the repaint at the end; the view cases return directly because SetView
// has already repainted.
bool CZolvaneApp::RunViewCommand(int id) {
    CFindList& list = program_->Document().List();
    switch (id) {
    case Cmd::ViewTree:
        SetView(true, true);
        return true;
    case Cmd::ViewList:
        SetView(false, false);
        return true;
    case Cmd::ViewByPath:
        SetView(true, false);
        return true;
    case Cmd::ViewByFile:
        SetView(false, true);
        return true;
    case Cmd::SortByName:
    case Cmd::SortByExtension:
    case Cmd::SortBySize:
    case Cmd::SortByDate:
        // Relies on the sort numbers and the sort modes running in the same unbroken order:
        // SortBySize is 121, so it gives smName + 2.
        list.SortResults(id - Cmd::SortByName + smName);
        break;
    case Cmd::FoldToPaths:
    case Cmd::FoldToFiles:
        list.StoreResults(id == Cmd::FoldToPaths);
        break;
    case Cmd::ClearSelection:
        // -1 means no selection, matching the GetCurSel() >= 0 test in CommandInputsNow.
        list.ListBox().SetCurSel(-1);
        break;
    case Cmd::OpenAssociated:
    case Cmd::OpenInEditor:
        list.Open(id == Cmd::OpenInEditor);
        break;
    default:
        return false;
    }
    ShowRows();
    return true;
}

bool CZolvaneApp::RunOptionCommand(int id) {
    COptions& options = program_->Options();
    switch (id) {
    case Cmd::AlwaysOnTop:
        options.fAlwaysTop = !options.fAlwaysTop;
        // The other two switches only change the option; this one must also be passed to the frame
        // to take effect at once.
        frame_->KeepOnTop(options.fAlwaysTop != 0);
        return true;
    case Cmd::IconWhileDiving:
        options.fIcon = !options.fIcon;
        return true;
    case Cmd::DragServer:
        options.fDragServer = !options.fDragServer;
        return true;
    case Cmd::RegisterKeywords:
        EditRegisteredKeywords();
        return true;
    default:
        return false;
    }
}

// The keyword entry dialog on the registered keywords alone; it edits no keyword of ours.
void CZolvaneApp::EditRegisteredKeywords() {
    CDString unusedKeyword;
    CKeywordDlg dialog(frame_, unusedKeyword, program_->Keywords(), true);
    dialog.ShowModal();
}

// Both flags must be set before RebuildRows, which builds the rows from the options. The pair
// selects one of four views: true and false, for example, is the view by path.
void CZolvaneApp::SetView(bool dirRows, bool fileRows) {
    COptions& options = program_->Options();
    options.fDir = dirRows;
    options.fFile = fileRows;
    program_->Document().List().RebuildRows();
    ShowRows();
}

void CZolvaneApp::ShowRows() {
    if (rows_)
        rows_->RepaintSoon();
}

// The title and rows are refreshed before the result is tested, because a failed load can leave
// the document emptied. Only a file that loaded enters the recent list.
bool CZolvaneApp::OpenTagFile(const std::string& path) {
    CZolvaneDoc& document = program_->Document();
    TagFileResult result = document.OnOpenDocument(path.c_str());
    ShowDocumentTitle();
    ShowRows();
    if (!result.Succeeded()) {
        ReportTagFile(result, path);
        return false;
    }
    recent_.Add(path);
    frame_->ShowRecentFiles(recent_);
    return true;
}

void CZolvaneApp::ReportTagFile(const TagFileResult& result, const std::string& path) {
    // A wrong version was already reported by the document.
    if (result.status != TagFileResult::badVersion)
        MessageBoxPort().Show(ReasonText(result.Why(path.c_str())).c_str(),
                              BoxType::IconExclamation);
}

// Choosing the open document again reads it anew.
void CZolvaneApp::ChooseAndOpen() {
    wxFileDialog dialog(frame_, FromCp932(LoadStringText(IDS_OPEN_FILE_TITLE)), wxEmptyString,
                        wxEmptyString, TagFileFilter(), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    std::string path;
    // The path is converted only after OK. ProgramPathOf has already shown its own message when it
    // refuses, so returning silently is enough here.
    if (dialog.ShowModal() != wxID_OK || !ProgramPathOf(dialog.GetPath(), path))
        return;
    if (path == DocumentPath())
        program_->Document().SetPathName("");
    OpenTagFile(path);
}

void CZolvaneApp::OpenRecent(int index) {
    if (index >= recent_.Count())
        return;
    // A copy, because OpenTagFile adds to the recent list while the path is still in use.
    std::string path = recent_.At(index);
    if (path == DocumentPath())
        program_->Document().SetPathName("");
    if (!OpenTagFile(path)) {
        // The index still names the same entry: OpenTagFile touches the list only when it
        // succeeds.
        recent_.Remove(index);
        frame_->ShowRecentFiles(recent_);
    }
}

void CZolvaneApp::Save() {
    CZolvaneDoc& document = program_->Document();
    // A document that cannot be written back under its present name takes the Save As route, which
    // does its own reporting.
    if (document.NeedsSaveAs())
        return SaveAs();
    std::string path = DocumentPath();
    TagFileResult result = document.OnSaveDocument(path.c_str());
    if (!result.Succeeded())
        ReportTagFile(result, path);
}

void CZolvaneApp::SaveAs() {
    CZolvaneDoc& document = program_->Document();
    CDString proposal;
    // Without a proposal from the document, the dialog starts with the file name part of the
    // current path.
    wxString name = document.ProposeSaveAsName(proposal)
                        ? FromCp932(proposal.c_str())
                        : wxFileName(FromCp932(DocumentPath())).GetFullName();
    wxFileDialog dialog(frame_, FromCp932(LoadStringText(IDS_SAVE_FILE_TITLE)), wxEmptyString, name,
                        TagFileFilter(), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    std::string path;
    if (dialog.ShowModal() != wxID_OK || !ProgramPathOf(dialog.GetPath(), path))
        return;
    // The busy cursor lasts until the function returns, on the error path too.
    wxBusyCursor wait;
    TagFileResult result = document.SaveAs(path.c_str());
    if (!result.Succeeded())
        return ReportTagFile(result, path);
    // Reached only after a successful save, so a failed one changes neither the recent list nor
    // the title.
    recent_.Add(path);
    frame_->ShowRecentFiles(recent_);
    ShowDocumentTitle();
}

// The editor the options name, else "notepad.exe", which the program-start port takes for
// the desktop's text editor.
void CZolvaneApp::StartEditor() {
    const COptions& options = program_->Options();
    std::string program;
    if (!options.Editer.IsEmpty())
        program = ProgramStart().FindExecutable(options.Editer.c_str());
    // Also the fallback when the options name an editor that FindExecutable does not find.
    if (program.empty())
        program = ProgramStart().FindExecutable("notepad.exe");
    // An empty program is never passed to Start; both failures end in the same message.
    if (program.empty() || !ProgramStart().Start({program}, ProgramFolder().c_str()))
        BoxMessage(IDS_EDITOR_START_FAILED, BoxType::IconStop);
}

// "name - Zolvane", the name being the tag file's or the untitled document's.
void CZolvaneApp::ShowDocumentTitle() {
    wxArrayString fields = wxSplit(FromCp932(LoadStringText(IDS_DOC_TYPE)), '\n', 0);
    std::string path = DocumentPath();
    // Of the document type fields, number 2 names an untitled document and number 0 ends the
    // title. A path ending in "result.tax" shows as "result.tax", then " - " and field 0.
    wxString name = path.empty() ? fields[2] : wxFileName(FromCp932(path)).GetFullName();
    frame_->SetTitle(name + " - " + fields[0]);
}

// The book opens at its index; one that cannot be loaded is named in the file error message.
void CZolvaneApp::ShowHelpIndex() {
    if (help_.ShowIndex())
        return;
    std::string text = LoadStringText(IDS_FILE_OPEN_ERROR);
    text += CHelpBook::BookPath();
    MessageBoxPort().Show(text.c_str(), BoxType::IconExclamation);
}
