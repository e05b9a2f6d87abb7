#include "results/ProgramChoice.h"

#include "files/CDFile.h"
#include "files/FolderUtil.h"
#include "platform/PathRules.h"
#include "platform/Ports.h"
#include "settings/Options.h"

namespace {

const char kDefaultTextProgram[] = "NOTEPAD.EXE";

// Names are compared in upper case, double-byte characters left alone; the texts handed on
// keep their case, which names on disk depend on.
CDString Upper(const char* text) {
    CDString upper(text);
    upper.MakeUpper();
    return upper;
}

CDString UpperFileName(const char* path) {
    return Upper(CDFile(path).GetFileName());
}

std::string FolderOf(const char* file) {
    CDString folder = CDFile(file).GetDirectory();
    RemoveBackslash(folder);
    return folder.c_str();
}

// The registered text-file program reads "program ^.ext"; only the program counts.
std::string RegisteredTextProgram() {
    std::string registered = ProgramStart().TextFileProgram();
    // Without a "^" find gives npos, and substr keeps the whole text.
    registered = registered.substr(0, registered.find('^'));
    // "EDIT ^.TXT" leaves "EDIT". For a text of blanks only, find_last_not_of gives npos, npos + 1
    // wraps to 0 and everything is erased, so the default applies.
    registered.erase(registered.find_last_not_of(' ') + 1);
    return registered.empty() ? kDefaultTextProgram : registered;
}

struct ProgramChoice {
    std::string program;
    bool exec;
};

ProgramChoice ChooseProgram(const char* file, bool bEditor, const char* assocProbe) {
    IProgramStart& programs = ProgramStart();
    bool isTxt = UpperFileName(file).Find(".TXT") >= 0;
    if (!bEditor && !isTxt) {
        std::string associated = programs.AssociatedProgram(file);
        if (!associated.empty())
            return {associated, false};
    }
    const CDString& editor = Options().Editer;
    if (!editor.IsEmpty()) {
        std::string found = programs.FindExecutable(editor);
        if (!found.empty())
            return {found, true};
    }
    std::string text = programs.AssociatedProgram(isTxt ? file : assocProbe);
    // Upper-casing first lets any spelling of the path match the upper-case constant; an
    // associated Notepad falls through to the registered program.
    if (!text.empty() && Upper(text.c_str()).Find(kDefaultTextProgram) < 0)
        return {text, true};
    return {RegisteredTextProgram(), true};
}

// The switch text, split at its spaces, the line number joined to its last piece.
void AppendJump(const CDString& jump, int nLine, std::vector<std::string>& argv) {
    std::string text = std::string(jump.c_str()) + std::to_string(nLine);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            argv.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

} // namespace

CDString FindExeParam(const char* program, const std::vector<CDString>& exeParams) {
    // "C:\TOOLS\HIDEMARU.EXE" gives the key "HIDEMARU".
    CDString key = UpperFileName(program);
    int period = key.Find('.');
    if (period >= 0)
        key = key.Left(period);
    for (const CDString& entry : exeParams) {
        int space = entry.Find(' ');
        if (space < 0)
            continue;
        if (UpperFileName(entry.Left(space)).CompareLeft(key) == 0)
            return entry.Mid(space);
    }
    return CDString();
}

OpenCommand ChooseOpenCommand(const char* file, int nLine, bool bEditor, const char* assocProbe) {
    ProgramChoice choice = ChooseProgram(file, bEditor, assocProbe);
    OpenCommand command{choice.exec, {}, file, FolderOf(file)};
    CDString jump =
        nLine > 0 ? FindExeParam(choice.program.c_str(), Options().ExeParam) : CDString();
    // OpenAssociated takes only a file and a folder, so a jump to a line needs a direct start,
    // even for a program found by association.
    if (!jump.IsEmpty())
        command.exec = true;
    if (command.exec) {
        command.argv.push_back(choice.program);
        if (!jump.IsEmpty())
            AppendJump(jump, nLine, command.argv);
        command.argv.push_back(file);
    }
    return command;
}

bool StartOpenCommand(const OpenCommand& command) {
    // A file named relatively could be read by the program as an option or a command ("+cmd"
    // for vi, "-e" for many): only an absolute path is handed on.
    if (command.file.empty() || command.file[0] != kPathSeparator)
        return false;
    IProgramStart& programs = ProgramStart();
    if (command.exec)
        return programs.Start(command.argv, command.folder.c_str());
    return programs.OpenAssociated(command.file.c_str(), command.folder.c_str());
}
