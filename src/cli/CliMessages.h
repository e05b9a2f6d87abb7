// The command line's messages on stderr, in one language: Japanese under a Japanese locale
// (LC_ALL, else LC_MESSAGES, else LANG beginning with "ja"), English otherwise. Each text has
// both forms; {1} to {4} stand for the values given. The search log keeps the program's own
// texts whatever the language.
#pragma once

#include "platform/Reason.h"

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

// A text of the program's string table in the language of the messages (UTF-8).
std::string CliStringText(int id);
// A reason in the language of the messages: each text of the string table in that language,
// the words between them as they are (UTF-8).
std::string CliReasonText(const Reason& reason);
