// The command line of zolvane-dive: what to look for, where, how to print it. Texts that
// reach the engine (keyword, paths, method name, attribute text) are CP932 here already.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One place to search: a folder, or a single file (searched as its folder with the file's
// name as the only file type and the only file taken), or a stream: standard input ("-") or
// a file that can be read only once (a pipe), copied into a folder of its own first.
struct DiveArea {
    std::string given;    // the path as given (UTF-8), for messages
    std::string folder;   // a program path ending with '/'
    std::string fileName; // the file's name (CP932) when the area is a file, else empty
    std::string shown;    // how printed paths begin: the area as given (UTF-8), "" for the
                          // current folder when no area was given
    bool stream = false;  // read from `given` into a copy; `folder` is set when it is made
};

struct DiveArguments {
    enum class Format { grep, rows };
    enum class View { tree, list, path, file };
    enum class Report { lines, files, counts, nothing, filesWithout };
    enum class Style { grep, onlyMatching, vimgrep, json };
    enum class Color { automatic, always, never };

    // The search.
    std::string keyword;        // empty: list the files
    std::string unicodeKeyword; // as typed, when CP932 lacks some of its characters (〓 in keyword)
    std::optional<std::string> keywordFile; // -f FILE (UTF-8 name): one keyword a line
    std::vector<DiveArea> areas;            // at least one after parsing
    std::string types = "*.*";              // ';' between patterns
    bool subfolders = true;
    bool archives = true;
    bool expression = false;               // metacharacters on
    std::optional<std::string> method;     // a method name of the settings
    std::optional<std::string> methodAttr; // a method as its attribute text
    // Single switches laid over the chosen method.
    std::optional<bool> noCase; // -i on, -s off
    bool noWidth = false, noSpace = false, noLineBreak = false;
    bool kana = false, compat = false, variants = false, kanjiForms = false;
    bool word = false, english = false;
    std::optional<int> classMask;            // FileClass bits
    std::optional<int32_t> fromTime, toTime; // local dates as seconds since 1970
    std::optional<int> maxLines;
    std::optional<int> readKb;
    std::optional<int> encoding; // an EncodingChoice
    std::optional<int> threads;  // threads of the dive, 1 for the dive alone
    // Files and folders left out beyond the types (globs in CP932).
    struct NameGlob {
        std::string glob;
        bool include; // --include, else --exclude
    };
    std::vector<NameGlob> nameGlobs;
    std::vector<std::string> excludeFolders;
    bool ignoreFiles = false;    // --gitignore
    std::optional<int> maxDepth; // files directly in an area are at depth 1

    // The output.
    Format format = Format::grep;
    Report report = Report::lines;
    Style style = Style::grep;
    bool invert = false;     // -v
    bool column = false;     // --column
    bool byteOffset = false; // -b
    int maxCount = 0;        // --max-count, 0 for no limit
    bool lineNumbers = true;
    std::optional<bool> paths; // -H / -h
    bool nullAfterPath = false;
    int before = 0, after = 0; // context lines
    Color color = Color::automatic;
    bool binaryAsText = false;
    bool lineBuffered = false;
    std::optional<View> view;
    std::optional<int> sort;       // a SortMode
    std::optional<bool> foldPaths; // true: fold to folders, false: to files
    bool raw = false;
    bool log = false;
    std::optional<std::string> logFile; // UTF-8 file name of --log=FILE

    // Tag files and settings.
    std::optional<std::string> save; // program path of the tag file to write
    std::optional<std::string> show; // program path of the tag file to print
    bool saveSettings = false;

    // Measuring.
    int repeat = 1;     // the same dive this many times in one process
    bool times = false; // each dive's wall time to stderr

    bool help = false;
    bool version = false;

    // The results are needed after the dive: for a tag file or the list's rows.
    bool KeepsResults() const { return save.has_value() || format == Format::rows; }
};

// Parses argv. False with `error` (UTF-8) for a bad command line.
bool ParseDiveArguments(int argc, char** argv, DiveArguments& args, std::string& error);

// The usage text (UTF-8).
const char* DiveUsage();
