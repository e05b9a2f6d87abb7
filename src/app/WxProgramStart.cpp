/*
 * Finds and starts programs, converting between the CP932 paths of the port and the UTF-8 text
 * given to wx. OpenAssociated asks AssociatedProgram for the program, which takes it from the
 * desktop's open command and resolves it through FindExecutable; Start then runs it. An empty
 * string means that nothing was found or a path could not be converted.
 */
#include "app/WxProgramStart.h"

#include "app/WxText.h"
#include "platform/PathRules.h"

#include <memory>
#include <wx/cmdline.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/mimetype.h>
#include <wx/utils.h>

namespace {

// Program paths cross the port as CP932; the disk and wx speak the locale's encoding.
wxString DiskText(const char* programPath) {
    std::string disk;
    if (!ProgramPathToDisk(programPath, disk))
        return wxString();
    return wxString::FromUTF8(disk);
}

std::string ProgramText(const wxString& diskText) {
    std::string path;
    if (!DiskPathToProgram(diskText.utf8_str(), path))
        return std::string();
    return path;
}

// The first word of a desktop open command ("gedit %s" gives "gedit").
wxString CommandProgram(const wxString& command) {
    // Unix splitting respects quotes, so a quoted program path with spaces stays one word.
    wxArrayString words = wxCmdLineParser::ConvertStringToArgs(command, wxCMD_LINE_SPLIT_UNIX);
    return words.empty() ? wxString() : words[0];
}

} // namespace

std::string CWxProgramStart::AssociatedProgram(const char* file) {
    wxString ext = wxFileName(DiskText(file)).GetExt();
    // The lookup uses the extension alone, and the caller owns the returned object, hence the
    // unique_ptr.
    std::unique_ptr<wxFileType> type(wxTheMimeTypesManager->GetFileTypeFromExtension(ext));
    wxString command;
    if (!type || !type->GetOpenCommand(&command, wxFileType::MessageParameters(DiskText(file))))
        return std::string();
    // Only the program word of the command is kept; its other arguments are dropped. It goes back
    // to CP932 because FindExecutable takes a program path.
    return FindExecutable(ProgramText(CommandProgram(command)).c_str());
}

std::string CWxProgramStart::FindExecutable(const char* program) {
    wxString name = DiskText(program);
    if (name.empty())
        return std::string();
    // A name with a slash is a path: it is checked as it stands, returned unchanged, and not
    // looked up in PATH.
    if (name.Contains("/"))
        return wxFileName::IsFileExecutable(name) ? program : std::string();
    wxPathList path;
    path.AddEnvList("PATH");
    wxString found = path.FindAbsoluteValidPath(name);
    return found.empty() || !wxFileName::IsFileExecutable(found) ? std::string()
                                                                 : ProgramText(found);
}

bool CWxProgramStart::OpenAssociated(const char* file, const char* folder) {
    std::string program = AssociatedProgram(file);
    // Without a resolved program the desktop's own launcher gets the file; `folder` plays no part
    // on that route.
    if (program.empty())
        return wxLaunchDefaultApplication(DiskText(file));
    return Start({program, file}, folder);
}

bool CWxProgramStart::Start(const std::vector<std::string>& argv, const char* folder) {
    if (argv.empty())
        return false;
    std::vector<wxString> words;
    for (const std::string& word : argv)
        words.push_back(DiskText(word.c_str()));
    // The pointers refer to text owned by `words`, so `words` is filled completely first and must
    // outlive the wxExecute call.
    std::vector<const wchar_t*> pointers;
    for (const wxString& word : words)
        pointers.push_back(word.wc_str());
    // wxExecute finds the end of the argument list by this null pointer.
    pointers.push_back(nullptr);
    wxExecuteEnv env;
    // An empty cwd starts the child in this process's current folder.
    env.cwd = folder ? DiskText(folder) : wxString();
    wxGetEnvMap(&env.env);
    // An asynchronous start returns the process id, so a positive value means that it was
    // launched.
    return wxExecute(pointers.data(), wxEXEC_ASYNC, nullptr, &env) > 0;
}

std::string DefaultTextEditor(IProgramStart& programs) {
    // The name serves to supply the txt extension; no such file has to exist.
    return programs.AssociatedProgram("readme.txt");
}
