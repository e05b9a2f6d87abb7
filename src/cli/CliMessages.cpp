/*
 * Words the command line's messages in English or Japanese, as the locale variables of the
 * environment ask. The tool's own messages are looked up by CliText in a catalogue that holds both
 * languages, and Say puts the caller's values into their numbered places. Texts that come from the
 * program's string table go by integer id instead: an English reader gets them from a second table
 * here, and everyone else gets the string table's own text converted for the terminal. A Reason,
 * which mixes such ids with plain words, is joined piece by piece on top of that second path.
 */
#include "cli/CliMessages.h"

#include "cli/TerminalText.h"
#include "core/text/StringTable.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>

namespace {

// One message in both languages. The places {1}, {2} and so on mean the same values in both texts,
// so a change to the numbering of one has to be made in the other and in the calls of Say that
// supply the values. The pointers are to string literals, so nothing here owns or frees them.
struct Forms {
    const char* english;
    const char* japanese;
};

// Say looks its texts up here with at(), so each CliText that is passed to it needs an entry;
// without one the lookup throws std::out_of_range instead of giving a message. A text may use a
// value twice: methodNamesMethod with the single value "5" names 5 both as the number of hit lines
// and after --max-count.
const std::map<CliText, Forms>& Catalogue() {
    using T = CliText;
    // Built at the first call and kept until the program ends, so the references handed out stay
    // valid and no other file's static initialisation can find the map unbuilt.
    static const std::map<CliText, Forms> texts = {
        {T::tryHelp,
         {"Try 'zolvane-dive --help'.", "'zolvane-dive --help' で使い方を表示します。"}},
        {T::unknownOption, {"unknown option {1}", "{1} というオプションはありません"}},
        {T::takesNoValue, {"{1} takes no value", "{1} は値をとりません"}},
        {T::needsValue, {"{1} needs a value", "{1} には値が必要です"}},
        {T::needsNumber,
         {"{1} needs a number from {2} to {3}, not '{4}'",
          "{1} には {2} から {3} までの数を指定してください ('{4}' は使えません)"}},
        {T::takesOneOf,
         {"{1} takes one of {2}, not '{3}'", "{1} は {2} のどれかです ('{3}' は使えません)"}},
        {T::cannotWriteInShiftJis,
         {"{1} holds characters Shift-JIS cannot write: {2}",
          "{1} に Shift-JIS で表せない文字があります: {2}"}},
        {T::nameCannotWriteInShiftJis,
         {"{1}: {2}: the name holds characters Shift-JIS cannot write",
          "{1}: {2}: 名前に Shift-JIS で表せない文字があります"}},
        {T::showTakesNoKeyword,
         {"--show prints a tag file; it takes no keyword and no --save",
          "--show はタグファイルを表示します。キーワードと --save はとりません"}},
        {T::showMeasuresNothing,
         {"--show prints a tag file; --repeat and --times measure searches",
          "--show はタグファイルを表示します。--repeat と --times は検索を測るものです"}},
        {T::oneAreaOnly,
         {"--save and --format rows keep the results of one area; give only one",
          "--save と --format rows は一つの検索場所の結果を保ちます。場所は一つにしてください"}},
        {T::saveNeedsFiles,
         {"--save keeps paths to files; standard input and pipes are gone after the run",
          "--save はファイルのパスを保存します。標準入力やパイプは検索の後に残りません"}},
        {T::methodNamesMethod,
         {"-m names a search method of the settings; for at most {1} hit lines in each file "
          "write --max-count {1}",
          "-m は設定の検索方法の名前をとります。ファイルごとに {1} 行までにするには "
          "--max-count {1} と書いてください"}},
        {T::expressionGivenOnce,
         {"-e makes KEYWORD an expression and is given once; for lines with any of A and B "
          "write -e 'A || B', or put the keywords one a line in a file for -f FILE",
          "-e はキーワードを式にするもので、一度だけ指定します。A か B を含む行には "
          "-e 'A || B' と書くか、キーワードを一行に一つずつファイルに書いて -f FILE を"
          "使ってください"}},
        {T::needsGlob,
         {"{1} needs a glob such as '*.txt'", "{1} には '*.txt' のようなパターンが必要です"}},
        {T::attrNeedsDigits,
         {"--attr needs nine digits, then the characters to skip, not {1}",
          "--attr には九桁の数字と、飛ばす文字を指定してください ({1} は使えません)"}},
        {T::encodingNames,
         {"--encoding is {1}, not {2}; these name them too: {3}",
          "--encoding は {1} のどれかです ({2} は使えません)。次の名前も使えます: {3}"}},
        {T::keywordFileNeeded,
         {"-f needs a file of keywords, one a line",
          "-f にはキーワードを一行に一つずつ書いたファイルが必要です"}},
        {T::logNeedsFile, {"--log=FILE needs a file name", "--log=FILE にはファイル名が必要です"}},
        {T::noAbsolutePath,
         {"cannot make an absolute path of '{1}'", "'{1}' から絶対パスを作れません"}},
        {T::fileNameUnusable,
         {"{1}: a file whose name holds ; , * or ? cannot be searched on its own; give its "
          "folder",
          "{1}: 名前に ; , * ? を含むファイルは単独では検索できません。フォルダを指定して"
          "ください"}},
        {T::needsFileName, {"{1} needs a file name", "{1} にはファイル名が必要です"}},
        {T::classesNames,
         {"--classes takes sys, hidden, prog, doc and other, not '{1}'",
          "--classes は sys, hidden, prog, doc, other をとります ('{1}' は使えません)"}},
        {T::needsDate,
         {"{1} needs a date such as 2024-05-01, not '{2}'",
          "{1} には 2024-05-01 のような日付を指定してください ('{2}' は使えません)"}},
        {T::needsExistingDate,
         {"{1} needs a date and time that exist, such as 2024-05-01 13:30:15, not '{2}'",
          "{1} には 2024-05-01 13:30:15 のような実在する日時を指定してください ('{2}' は"
          "使えません)"}},
        {T::dateOutOfRange,
         {"{1} is outside the dates a file can carry: {2}",
          "{1} はファイルの日付にできる範囲の外です: {2}"}},
        {T::pathNotFound, {"{1}: no such file or folder", "{1}: 指定したパスが存在しません。"}},
        {T::writeError, {"write error: {1}", "書き込みエラー: {1}"}},
        {T::stoppedAtLineLimit,
         {"stopped after {1} lines (--max-lines)", "{1} 行で検索を止めました (--max-lines)"}},
        {T::expressionIncomplete,
         {"{1}: the expression ends before it is complete", "{1}: 式が途中で終わっています"}},
        {T::expressionUnreadableFrom,
         {"{1}: the expression cannot be read from character {2}",
          "{1}: 式の {2} 文字目から読めません"}},
        {T::cannotOpen, {"{1}: cannot open: {2}", "{1}: 開けません: {2}"}},
        {T::noSuchMethod,
         {"--method: {1}: no search method of that name; the settings have {2}",
          "--method: {1}: その名前の検索方法はありません。設定にあるのは {2} です"}},
        {T::noMethods, {"none", "なし"}},
        {T::tempFolderUnusable,
         {"the temporary folder has no usable name", "一時フォルダの名前が使えません"}},
        {T::noShiftJisName,
         {"{1}: the name has no Shift-JIS form", "{1}: 名前を Shift-JIS で表せません"}},
        {T::keywordFileNeedsStandardMetaChars,
         {"-f {1}: the keywords of a file need the standard metacharacters",
          "-f {1}: ファイルのキーワードには標準のメタキャラクタが必要です"}},
        {T::keywordFileLineUnwritable,
         {"-f {1}: line {2} is no UTF-8 text, or holds too many characters Shift-JIS cannot write",
          "-f {1}: {2} 行目は UTF-8 のテキストでないか、Shift-JIS で表せない文字が多すぎます"}},
        {T::keywordFileEmpty,
         {"-f {1}: the file holds no keyword", "-f {1}: キーワードがありません"}},
        {T::cannotReadLines, {"{1}: cannot read its lines: {2}", "{1}: 行を読めません: {2}"}},
        {T::outOfMemory, {"out of memory", "メモリが足りません"}},
        {T::unexpectedFailure, {"unexpected failure: {1}", "予期しないエラー: {1}"}},
    };
    return texts;
}

// The string table's texts that reach stderr, in English.
const std::map<int, const char*>& EnglishStringTable() {
    // Entries that end in a space, or in a colon and a space, are beginnings: CliReasonText sets
    // the next piece directly behind them, so the trailing space must stay. The file causes are
    // keyed by their distance from IDS_FILE_CAUSE_FIRST, 1 to 10, and depend on those ids staying
    // consecutive. An id left out here is no error, since CliStringText then falls back to the
    // string table. The texts are plain ASCII, which lets them be printed without conversion.
    static const std::map<int, const char*> texts = {
        {IDS_EXPR_SYNTAX_ERROR, "syntax error in the expression: the keyword is written wrongly."},
        {IDS_EXPR_NEVER_HITS, "the keyword is written wrongly: no file can ever hit."},
        {IDS_EXPR_ALWAYS_HITS, "the keyword is written wrongly: every file given always hits."},
        {IDS_SETTINGS_WRITE_ERROR,
         "disk error: the settings cannot be stored in the settings file."},
        {IDS_LIST_MEMORY_FULL, "the list is out of memory; no more entries can be added, so the "
                               "search stops."},
        {IDS_NO_FILE_CLASS, "give at least one class of files to search."},
        {IDS_READ_BUFFER_NO_MEMORY, "no memory for the read buffer; make it smaller (--read-kb) "
                                    "or free memory."},
        {IDS_FILE_OPEN_ERROR, "file open error: the file could not be opened (in use by another "
                              "process or the like): "},
        {IDS_START_TIME_FUTURE, "the start time lies after the present time"},
        {IDS_ENTER_DATE, "give a date and time"},
        {IDS_ENTER_KEYWORD, "give a keyword"},
        {IDS_LIST_LINE_LIMIT, "the list has reached the largest number of lines it may show."},
        {IDS_KEYWORD_UNEXPANDABLE, "the keyword names a registered keyword that does not exist "
                                   "or expands without end, so it cannot be used."},
        {IDS_TAX_VERSION, "the tag file is of another version; it is not read."},
        {IDS_PATH_NOT_FOUND, "no such file or folder"},
        {IDS_NO_CP932_FORM, "characters Shift-JIS cannot write cannot be given."},
        {IDS_ENDED_FILES_NOT_REMOVED, "what an ended program left cannot be removed: "},
        {IDS_TAG_CANNOT_OPEN, "Cannot open the tag file "},
        {IDS_TAG_CANNOT_READ, "Cannot read the tag file "},
        {IDS_TAG_DAMAGED, "The tag file is damaged or incomplete: "},
        {IDS_TAG_NO_MEMORY, "Not enough memory to read the tag file "},
        {IDS_TAG_CANNOT_SAVE, "Cannot save the tag file "},
        {IDS_TAG_RELATIVE_PATHS, "The tag file names files by relative paths, not opened: "},
        {IDS_LINK_BROKEN, "broken symbolic link or removed, not searched"},
        {IDS_LINK_LOOP, "symbolic link loop, not searched"},
        {IDS_NO_PERMISSION, "permission denied, not searched"},
        {IDS_STATUS_UNREADABLE, "status unreadable, not searched"},
        {IDS_NAME_NO_CP932_FORM, "name has no Shift-JIS form, not searched"},
        {IDS_NAME_NOT_UTF8, "name is not valid UTF-8, not searched"},
        {IDS_FOLDER_LISTING_INCOMPLETE, "folder read error, listing incomplete"},
        {IDS_FOLDER_NOT_SEARCHED, "folder not searched: "},
        {IDS_READ_ERROR, "read error: "},
        {IDS_ARCHIVE_ERROR, "archive error"},
        {IDS_FILE_CAUSE_FIRST + 1, "file error"},
        {IDS_FILE_CAUSE_FIRST + 2, "file not found"},
        {IDS_FILE_CAUSE_FIRST + 3, "bad path"},
        {IDS_FILE_CAUSE_FIRST + 4, "too many open files"},
        {IDS_FILE_CAUSE_FIRST + 5, "access denied"},
        {IDS_FILE_CAUSE_FIRST + 6, "file not open"},
        {IDS_FILE_CAUSE_FIRST + 7, "bad seek"},
        {IDS_FILE_CAUSE_FIRST + 8, "I/O error"},
        {IDS_FILE_CAUSE_FIRST + 9, "file busy"},
        {IDS_FILE_CAUSE_FIRST + 10, "disk full"},
        {IDS_NOT_REGULAR_FILE, "not a regular file"},
        {IDS_ARCHIVE_UNREADABLE, "archive unreadable: "},
        {IDS_LISTING_INCOMPLETE, "listing incomplete: "},
        {IDS_HARD_LINK_MEMBER, "hard link member, not extracted"},
        {IDS_SYMBOLIC_LINK_MEMBER, "symbolic link member, not extracted"},
        {IDS_FOLDER_MEMBER, "folder member, not extracted"},
        {IDS_SPECIAL_MEMBER, "device or special member, not extracted"},
        {IDS_ENCRYPTED_MEMBER, "encrypted member, not extracted"},
        {IDS_MEMBER_NOT_FOUND, "member not found in the archive"},
        {IDS_NOT_EXTRACTED, "not extracted: "},
        {IDS_EXTRACTION_FAILED, "extraction failed: "},
        {IDS_MEMBER_DATA_OUT_OF_ORDER, "member data out of order, not extracted"},
        {IDS_MEMBER_LONGER_THAN_LISTED, "member larger than its listed size, not extracted"},
        {IDS_EXTRACTION_STOPPED, "extraction stopped"},
        {IDS_MEMBER_SHORTER_THAN_LISTED, "member shorter than its listed size, not extracted"},
        {IDS_ARCHIVE_PATH_NO_DISK_FORM, "archive path has no disk form"},
        {IDS_OUT_OF_MEMORY, "out of memory"},
        {IDS_MEMBER_NAME_UNREADABLE, "member name unreadable, not searched"},
        {IDS_MEMBER_NOT_IN_DIRECTORY, "member missing from the central directory, not searched"},
        {IDS_MEMBER_NAME_NO_CP932_FORM, "member name has no Shift-JIS form, not searched"},
        {IDS_ARCHIVE_STATUS_UNREADABLE, "archive status unreadable"},
        {IDS_ZIP_NO_DIRECTORY, "no ZIP central directory"},
        {IDS_ZIP64_DIRECTORY_UNREADABLE, "ZIP64 directory unreadable"},
        {IDS_ZIP_DIRECTORY_OUTSIDE, "ZIP central directory out of the file"},
        {IDS_ZIP_DIRECTORY_DAMAGED, "ZIP central directory damaged"},
        {IDS_OUTSIDE_WORK_FOLDER, "outside the work folder"},
        {IDS_NAME_NO_DISK_FORM, "name has no form on the disk"},
        {IDS_LINK_IN_THE_WAY, "symbolic link or file in the way below the work folder"},
        {IDS_COPY_NOT_DELETED, "copy not deleted: "},
        {IDS_FOLDER_NOT_REMOVED, "folder not removed: "},
        {IDS_WORK_FOLDER_UNSAFE,
         "the work folder is no folder whose copies could be removed again"},
        {IDS_OWNER_MARK_NOT_MADE, "owner mark not made"},
        {IDS_NO_EXTRACTION_FOLDER, "no extraction folder of this user could be made"},
        {IDS_NO_RUN_FOLDER, "not extracted: no folder of this run: "},
        {IDS_MEMBER_PATH_TOO_LONG, "member path too long, not searched"},
        {IDS_OTHER_EXTRACTION_FOLDER,
         "belongs to another user or is open to others; copies go to "},
        {IDS_EMPTY_MEMBER_PATH, "empty member path, not extracted"},
        {IDS_ABSOLUTE_MEMBER_PATH, "absolute member path, not extracted"},
        {IDS_MEMBER_PATH_LEAVES, "member path leaves the extraction folder, not extracted"},
        {IDS_ARCHIVE_GONE, "archive no longer there, not extracted"},
        {IDS_ARCHIVE_NESTED_TOO_DEEP, "archive nested more than 32 levels deep, not searched"},
        {IDS_DIVE_MEMBER_CAP, "member cap of the dive reached, not searched"},
        {IDS_NESTED_MEMBER_CAP, "member cap of a nested archive reached, not searched"},
        {IDS_DIVE_BYTES_CAP, "extracted bytes cap of the dive reached, not searched"},
        {IDS_SETTINGS_CANNOT_READ, "cannot read the settings file "},
        {IDS_SETTINGS_NO_FILE, "the settings have no file"},
        {IDS_SETTINGS_FOLDER_NOT_MADE, "cannot create the settings folder "},
        {IDS_SETTINGS_NO_TEMPORARY, "cannot create a temporary settings file in "},
        {IDS_SETTINGS_CANNOT_WRITE, "cannot write the settings file "},
    };
    return texts;
}

} // namespace

// Follows the POSIX order of the locale variables: LC_ALL overrides LC_MESSAGES, which overrides
// LANG. The first one that is set and not empty decides alone, whatever it holds. With LC_ALL=C
// and LANG=ja_JP.UTF-8 the answer is therefore false, and LANG is not looked at.
bool CliSpeaksJapanese() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset, as POSIX has it, so the search goes on to the next
        // name. Only the first two letters are compared, so "ja", "ja_JP.UTF-8" and "ja_JP.eucJP"
        // all choose Japanese.
        if (value && *value)
            return std::strncmp(value, "ja", 2) == 0;
    }
    // With none of the three variables set the messages are English.
    return false;
}

// Fills {1} to {9} with values[0] to values[8]. ParseArea's refusal of a name, for instance,
// passes {"--area", name} to nameCannotWriteInShiftJis, and the English text begins "--area: name:
// the name holds". Values beyond the places a text uses are ignored, and a place without a value
// stays in the message as written. Nothing is converted here, so the values have to be UTF-8 like
// the texts.
std::string Say(CliText id, const std::vector<std::string>& values) {
    // Asked once, at the first message, and kept: a later change of the environment does not alter
    // the language of these messages.
    static const bool japanese = CliSpeaksJapanese();
    const Forms& forms = Catalogue().at(id);
    // A copy, because the places are replaced in it while the catalogue's text has to serve the
    // next call.
    std::string text = japanese ? forms.japanese : forms.english;
    // The search works on bytes. That is sound in UTF-8, where the byte of '{' cannot be part of a
    // Japanese character.
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at)) {
        // The length test comes first so that a '{' near the end is not read past. In "unknown
        // option {1}" the brace is at 15 and the size is 18, so 17 is still inside and '1' gives
        // index 0. Anything not shaped as brace, character, brace gets 99, more than the values
        // any call is meant to pass. "{0}" gives -1, which turns into a huge unsigned number and
        // so fails the range test below as well.
        std::size_t index = at + 2 < text.size() && text[at + 2] == '}' ? text[at + 1] - '1' : 99;
        if (index >= values.size()) {
            // Steps over this brace; without it the next find would stop at the same place and the
            // loop would not end.
            ++at;
            continue;
        }
        // The three characters are the two braces and the digit between them.
        text.replace(at, 3, values[index]);
        // Goes on behind the inserted value, so braces in what the user typed are left alone: a
        // file named "{1}" is shown by that name and is not expanded again, which could otherwise
        // go on for ever.
        at += values[index].size();
    }
    return text;
}

// The text of a string-table id for the terminal. Unlike Say, which throws for an unknown message,
// this accepts ids that have no English entry.
std::string CliStringText(int id) {
    if (!CliSpeaksJapanese()) {
        auto english = EnglishStringTable().find(id);
        // The English text needs no ToTerminal, being ASCII already.
        if (english != EnglishStringTable().end())
            return english->second;
    }
    // Reached for a Japanese reader, and for an English one when the id has no entry above: a text
    // in the string table's own wording is better than none.
    return ToTerminal(LoadStringText(id));
}

// Joins the pieces in their order with nothing between them, so the spacing has to come from the
// texts themselves: IDS_READ_ERROR followed by IDS_FILE_CAUSE_FIRST + 8 reads "read error: I/O
// error" in English. A reason without pieces gives an empty string.
std::string CliReasonText(const Reason& reason) {
    std::string text;
    // A piece with a nonzero id is looked up in the reader's language and its words are not used;
    // id 0 marks literal words, such as a path, which are only converted for the terminal.
    for (const Reason::Piece& piece : reason.Pieces())
        text += piece.id != 0 ? CliStringText(piece.id) : ToTerminal(piece.words.c_str());
    return text;
}
