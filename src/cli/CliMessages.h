// The command line's messages on stderr, in one language: Japanese under a Japanese locale
// (LC_ALL, else LC_MESSAGES, else LANG beginning with "ja"), English otherwise. Each text has
// both forms; {1} to {4} stand for the values given. The search log keeps the program's own
// texts whatever the language.
#pragma once

#include <string>
#include <vector>

enum class CliText : int {
    tryHelp,
    unknownOption,
    takesNoValue,
    needsValue,
    needsNumber,
    takesOneOf,
    cannotWriteInShiftJis,
    nameCannotWriteInShiftJis,
    showTakesNoKeyword,
    showMeasuresNothing,
    oneAreaOnly,
    saveNeedsFiles,
    methodNamesMethod,
    expressionGivenOnce,
    needsGlob,
    attrNeedsDigits,
    encodingNames,
    keywordFileNeeded,
    logNeedsFile,
    noAbsolutePath,
    fileNameUnusable,
    needsFileName,
    classesNames,
    needsDate,
    needsExistingDate,
    dateOutOfRange,
    pathNotFound,
    writeError,
    stoppedAtLineLimit,
    expressionIncomplete,
    expressionUnreadableFrom,
    cannotOpen,
    folderNotSearched,
    readError,
    noSuchMethod,
    noMethods,
    tempFolderUnusable,
    noShiftJisName,
    keywordFileNeedsStandardMetaChars,
    keywordFileLineUnwritable,
    keywordFileEmpty,
    cannotReadLines,
    outOfMemory,
    unexpectedFailure,
};

// True when the messages are Japanese.
bool CliSpeaksJapanese();

// The text of `id` in the language of the messages, with its values put in.
std::string Say(CliText id, const std::vector<std::string>& values = {});

// A text of the program's string table (UTF-8) as the command line shows it: under an
// English locale the English form of the text it begins with, the rest kept.
std::string InCliLanguage(const std::string& utf8);
