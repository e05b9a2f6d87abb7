// The program's numbered user texts (messages, prompts, captions, status texts), handed out
// as CP932. The table is kept in UTF-8 (strings_ja.inc) and converted once, at first use.
#pragma once

// The text of string `id` in CP932; an empty text for an id the table does not hold. The
// pointer stays valid for the whole run.
const char* LoadStringText(int id);

// Names of the ids the engine uses. Command prompts carry the command's id.
enum StringId : int {
    IDS_DOC_TYPE = 1,          // document type fields, separated by line feeds
    IDS_META_HELP_FIRST = 600, // help texts of the 13 metacharacter roles, 600-612
    IDS_EXPR_SYNTAX_ERROR = 613,
    IDS_EXPR_NEVER_HITS = 614,
    IDS_EXPR_ALWAYS_HITS = 615,
    IDS_KEYWORD_TAB_FIRST = 616, // keyword entry dialog tabs, 616-617
    IDS_METHOD_DEFAULT = 618,
    IDS_FILE_ENTRY_GROUP = 619,
    IDS_METHOD_FUZZY = 620,
    IDS_EDITOR_START_FAILED = 625,
    IDS_SETTINGS_WRITE_ERROR = 626,
    IDS_LIST_MEMORY_FULL = 629,
    IDS_NO_ASSOCIATION = 630,
    IDS_ACTION_NO_MEMORY = 631,
    IDS_NO_FILE_CLASS = 632,
    IDS_READ_BUFFER_NO_MEMORY = 634,
    IDS_AREA_DIALOG_TITLE = 636,
    IDS_DIVE_STOPPED = 638,
    IDS_OPTION_TAB_FIRST = 639, // option settings dialog tabs, 639-643
    IDS_FILE_OPEN_ERROR = 644,
    IDS_METHOD_TAB_FIRST = 645, // search method dialog tabs, 645-646
    IDS_DIVE_DONE = 647,
    IDS_ENTRY_NAME_TAKEN = 648,
    IDS_ENTER_KEYWORD = 649,
    IDS_ENTER_CHARACTER = 650,
    IDS_START_TIME_FUTURE = 651,
    IDS_ENTER_DATE = 652,
    IDS_ENTRY_NAME_GROUP = 653,
    IDS_LIST_LINE_LIMIT = 654,
    IDS_KEYWORD_UNEXPANDABLE = 656,
    IDS_TAX_VERSION = 660,
    IDS_FILE_OPEN_ERROR_LOG = 661,
    IDS_NOT_FOUND = 662,
    IDS_PATH_NOT_FOUND = 663,
    IDS_EXTRACTING = 664,
    IDS_NO_CP932_FORM = 680, // a typed text holds a character CP932 lacks
    IDS_CLOSE_WHILE_DIVING = 690,
    IDS_ENDED_FILES_NOT_REMOVED = 720, // what an ended program left could not be removed
    IDS_TAG_CANNOT_OPEN = 721,         // tag file failures, each followed by the path
    IDS_TAG_CANNOT_READ = 722,
    IDS_TAG_DAMAGED = 723,
    IDS_TAG_NO_MEMORY = 724,
    IDS_TAG_CANNOT_SAVE = 725,
    IDS_TAG_RELATIVE_PATHS = 726,
    IDS_PARSE_INT = 61712,  // the dialog framework's field messages, 61712-61716;
    IDS_PARSE_REAL = 61713, // %1 and %2 stand for the bounds or the limit
    IDS_PARSE_INT_RANGE = 61714,
    IDS_PARSE_REAL_RANGE = 61715,
    IDS_PARSE_STRING_SIZE = 61716,
    IDS_APP_TITLE = 57344,
    IDS_IDLE_MESSAGE = 57345,
};
