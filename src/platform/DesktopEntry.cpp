/*
 * Turns a desktop entry on disk into an argument vector in two stages. LoadDesktopEntry reads one
 * group into a map of raw values and undoes the string escapes as it copies them into the entry;
 * ExpandExecLine later walks the unescaped command line, undoing quotes and replacing field codes.
 * The order matters because backslashes are read twice: first as value escapes, then as escapes
 * inside double quotes.
 */
#include "platform/DesktopEntry.h"

#include <cstring>
#include <fstream>

namespace {

std::string Trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The character an escape of a string value stands for (\s \n \t \r \\); 0 for any other,
// whose backslash stays for the quoting of the command line to read.
char EscapedChar(char code) {
    switch (code) {
    case 's':
        return ' ';
    case 'n':
        return '\n';
    case 't':
        return '\t';
    case 'r':
        return '\r';
    case '\\':
        return '\\';
    default:
        return 0;
    }
}

std::string UnescapeValue(const std::string& value) {
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        // An escape with no meaning here keeps its backslash for the splitter. In an Exec value,
        // \\$ becomes \$ here, and inside double quotes Split then reduces that to $; a lone \$
        // passes through unchanged and ends the same.
        char escaped = value[i] == '\\' && i + 1 < value.size() ? EscapedChar(value[i + 1]) : 0;
        if (escaped) {
            out += escaped;
            ++i;
        } else {
            out += value[i];
        }
    }
    return out;
}

// Splits an unescaped Exec line into arguments, expanding the field codes.
class ExecLineSplitter {
public:
    // Both arguments are kept as references, so they must outlive the splitter. Its state is not
    // reset either, so one splitter serves one Split call.
    ExecLineSplitter(const DesktopEntry& entry, const std::string& file)
        : entry_(entry), file_(file) {}

    bool Split(const std::string& line, std::vector<std::string>& argv) {
        for (size_t i = 0; i < line.size(); ++i) {
            char c = line[i];
            char next = i + 1 < line.size() ? line[i + 1] : '\0';
            if (quoted_ && c == '\\' && next != '\0' && std::strchr("\"`$\\", next)) {
                Add(next);
                ++i;
            } else if (c == '"') {
                quoted_ = !quoted_;
                // Marking the argument as begun, even with no text yet, lets "" yield an empty
                // argument.
                inArgument_ = true;
            } else if (c == ' ' && !quoted_) {
                EndArgument();
            } else if (c == '%' && next != '\0') {
                ExpandCode(next);
                ++i;
            } else {
                Add(c);
            }
        }
        if (quoted_)
            return false;
        EndArgument();
        if (argv_.empty())
            return false;
        if (!sawFile_)
            argv_.push_back(file_);
        argv = std::move(argv_);
        return true;
    }

private:
    void Add(char c) {
        current_ += c;
        inArgument_ = true;
    }
    void Add(const std::string& text) {
        current_ += text;
        inArgument_ = true;
    }

    void EndArgument() {
        // Without this test a run of spaces would yield empty arguments.
        if (inArgument_)
            argv_.push_back(current_);
        current_.clear();
        inArgument_ = false;
    }

    // One file is handed over, so the list codes take it as the single codes do.
    void ExpandCode(char code) {
        switch (code) {
        case 'f':
        case 'F':
        case 'u':
        case 'U':
            // The path goes straight into the argument and is not scanned again, so its spaces and
            // quotes stay literal: --open=%f with the file /a b gives the single argument
            // --open=/a b.
            Add(file_);
            sawFile_ = true;
            break;
        case 'i':
            if (!entry_.icon.empty()) {
                // The flag must stand apart, so text gathered so far is closed first. The icon is
                // left open and takes in whatever follows up to the next space.
                EndArgument();
                argv_.push_back("--icon");
                Add(entry_.icon);
            }
            break;
        case 'c':
            Add(entry_.name);
            break;
        case 'k':
            Add(entry_.file);
            break;
        case '%':
            Add('%');
            break;
        default: // deprecated codes (%d %D %n %N %v %m) and unknown ones expand to nothing
            break;
        }
    }

    const DesktopEntry& entry_;
    const std::string& file_;
    std::vector<std::string> argv_;
    std::string current_;
    bool inArgument_ = false;
    bool quoted_ = false;
    bool sawFile_ = false;
};

// Compares the value as written, so just the exact text "true" counts; "True" and "1" do not.
bool IsTrue(const std::map<std::string, std::string>& keys, const char* key) {
    auto found = keys.find(key);
    return found != keys.end() && found->second == "true";
}

std::string ValueOf(const std::map<std::string, std::string>& keys, const char* key) {
    auto found = keys.find(key);
    return found != keys.end() ? UnescapeValue(found->second) : std::string();
}

} // namespace

std::map<std::string, std::string> ReadKeyFileGroup(const std::string& path, const char* group) {
    std::map<std::string, std::string> keys;
    std::ifstream in(path);
    std::string header = std::string("[") + group + "]";
    bool inGroup = false;
    std::string line;
    while (std::getline(in, line)) {
        line = Trimmed(line);
        if (line.empty() || line[0] == '#')
            continue;
        if (line[0] == '[') {
            inGroup = line == header;
            continue;
        }
        // The first = divides key from value, so Exec=env A=1 app keeps "env A=1 app" whole.
        size_t equals = line.find('=');
        // emplace leaves an existing key alone, so the first of several equal keys wins, even when
        // the group itself appears twice.
        if (inGroup && equals != std::string::npos)
            keys.emplace(Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1)));
    }
    return keys;
}

bool LoadDesktopEntry(const std::string& path, DesktopEntry& entry) {
    auto keys = ReadKeyFileGroup(path, "Desktop Entry");
    // Resetting first means no field of an earlier load survives, even when the result is false.
    entry = DesktopEntry{};
    entry.file = path;
    entry.name = ValueOf(keys, "Name");
    entry.icon = ValueOf(keys, "Icon");
    entry.exec = ValueOf(keys, "Exec");
    entry.tryExec = ValueOf(keys, "TryExec");
    entry.workingFolder = ValueOf(keys, "Path");
    entry.terminal = IsTrue(keys, "Terminal");
    entry.hidden = IsTrue(keys, "Hidden");
    return !entry.exec.empty();
}

bool ExpandExecLine(const DesktopEntry& entry, const std::string& file,
                    std::vector<std::string>& argv) {
    return ExecLineSplitter(entry, file).Split(entry.exec, argv);
}
