// What the pages of the option settings dialog show, without their controls, and the rules
// that move it to and from the dialog's working copy of the Options record. Each page's
// fields are filled from the record (…FieldsOf) and stored back into it (Store…), a store
// answering false when a field was refused (the user has been told why, and the page keeps
// the user on that field).
#pragma once

#include "core/text/CDString.h"
#include "forms/EntryNameRules.h"

#include <string>
#include <vector>

class COptions;

// Page 204 "ﾀﾞｲﾋﾞﾝｸﾞ".
struct DivePageFields {
    bool sound = false;
    bool toTopWin = false;
    bool icon = false;
    bool metaHelp = false;
    bool noErrDsp = false;
    std::string readKb; // the read buffer in kilobytes, as typed
    EntryNames fileTypes;
};
enum : int { kMinReadKb = 1, kMaxReadKb = 500 };
// The buffer shows whole kilobytes (the bytes truncated).
DivePageFields DiveFieldsOf(const COptions& options);
bool StoreDiveFields(const DivePageFields& fields, COptions& options);

// Page 205 "表示ﾘｽﾄ". The "検索位置" box stands for showing a position at all; the two
// radio buttons choose line numbers (0) or byte positions (1).
struct ListPageFields {
    bool dir = false;
    bool file = false;
    bool position = false;
    int positionKind = 0;
    bool radiosEnabled = true;
    bool dispDoc = false;
    bool dragServer = false;
    std::string maxLines; // as typed
};
enum : int { kMinMaxLines = 50, kMaxMaxLines = 10000 };
ListPageFields ListFieldsOf(const COptions& options);
bool StoreListFields(const ListPageFields& fields, COptions& options);
// A click on the "検索位置" box: the radio buttons follow the box, and a checked box starts
// again from line numbers.
void PositionBoxClicked(ListPageFields& fields);

// Page 206 "起動".
struct StartPageFields {
    bool defTagAuto = false;
    CDString editor;
    EntryNames exeParams;
};
StartPageFields StartFieldsOf(const COptions& options);
void StoreStartFields(const StartPageFields& fields, COptions& options);

// Page 208 "ﾌｧｲﾙ変換", with the encoding in which documents are read.
struct ConvPageFields {
    bool lha = false;
    bool zip = false;
    bool lhaEnabled = false; // the archiver library of the kind is loaded
    bool zipEnabled = false;
    CDString workPath;
    int remain = 0;   // optFTRemain: 0 smallest work area, 1 speed first
    int encoding = 0; // index into EncodingChoices
    int threads = 0;  // iThreads, read with ReadThreadsField
};
// The encodings offered: found per document and Shift-JIS only, and the record's own
// choice when it is another (the command line can store one), so that it is kept.
std::vector<int> EncodingChoices(const COptions& options);
// The label of an encoding choice, UTF-8.
const char* EncodingChoiceLabel(int choice);
ConvPageFields ConvFieldsOf(const COptions& options, bool lhaLoaded, bool zipLoaded);
// A work folder that cannot be entered is refused with message 663.
bool StoreConvFields(const ConvPageFields& fields, COptions& options);
// The dive's threads as typed: 0 (one per processor) to COptions::kMaxThreads, refused with
// the framework's integer messages.
bool ReadThreadsField(const std::string& typed, int& threads);
