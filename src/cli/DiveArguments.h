// The command line of zolvane-dive: what to look for, where, how to print it. Texts that
// reach the engine (keyword, paths, method name, attribute text) are CP932 here already.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct DiveArguments {
    enum class Format { grep, rows };
    enum class View { tree, list, path, file };

    // The search.
    std::string keyword;         // empty: list the files
    std::string area;            // a program path ending with '/'
    std::string types = "*.*";
    bool subfolders = true;
    bool archives = true;
    bool expression = false;     // metacharacters on
    std::optional<std::string> method;     // a method name of the settings
    std::optional<std::string> methodAttr; // a method as its attribute text
    // Single switches laid over the chosen method.
    bool noCase = false, noWidth = false, noSpace = false, noLineBreak = false;
    bool word = false, english = false;
    std::optional<int> classMask;          // FileClass bits
    std::optional<int32_t> fromTime, toTime; // local dates as seconds since 1970
    std::optional<int> maxLines;
    std::optional<int> readKb;
    std::optional<int> encoding;           // an EncodingChoice

    // The output.
    Format format = Format::grep;
    std::optional<View> view;
    std::optional<int> sort;               // a SortMode
    std::optional<bool> foldPaths;         // true: fold to folders, false: to files
    bool raw = false;
    bool log = false;

    // Tag files and settings.
    std::optional<std::string> save;       // program path of the tag file to write
    std::optional<std::string> show;       // program path of the tag file to print
    bool saveSettings = false;

    // Measuring.
    int repeat = 1;              // the same dive this many times in one process
    bool times = false;          // each dive's wall time to stderr

    bool help = false;
};

// Parses argv. False with `error` (UTF-8) for a bad command line.
bool ParseDiveArguments(int argc, char** argv, DiveArguments& args, std::string& error);

// The usage text (UTF-8).
const char* DiveUsage();
