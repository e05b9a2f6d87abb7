// Every user option of the program, each field named by its key in the settings file
// (section FindOption unless marked General), plus the metacharacter set. Building a
// record reads it from its profile; SaveProfile writes it back, the metacharacter set last.
// The record copies member by member (the option dialog edits a copy and copies it back).
#pragma once

#include "core/keyword/MetaCharSet.h"
#include "core/text/CDString.h"

#include <vector>

class CProfileFile;

class COptions {
public:
    // Archive kinds of IsArchiverEnabled.
    enum ArchiverKind : int { akLha = 0, akZip = 1 };

    // Reads the settings file (SettingsProfile()).
    COptions();
    // Reads `profile` and writes back to it.
    explicit COptions(CProfileFile& profile);

    void LoadProfile();
    // Writes every stored field in the settings order, then the metacharacter set, in one
    // replacement of the file; answers whether it reached the disk (LastError of the
    // profile tells why not).
    bool SaveProfile();

    // The switch of the archive kind (0 LZH, 1 ZIP; any other kind 0), and only when the
    // kind's archiver library could be loaded.
    int IsArchiverEnabled(int kind, bool libraryLoaded = true) const;

    CProfileFile& GetProfile() const { return *profile_; }

    int fSound = 1;
    int fToTopWin = 1;
    int fIcon = 0;
    int fMetaHelp = 1;
    int fNoErrDsp = 1;
    int iReadSize = 102400; // bytes; kilobytes in the file
    std::vector<CDString> FindFileEnt;
    std::vector<CDString> ExeParam;
    CDString Editer;
    int fDir = 1;
    int fFile = 1;
    int OptDispNum = 1; // 1 line number, 2 byte position
    int fDispDoc = 1;
    int iMaxLineText = 128; // bytes of hit-line text kept; not stored
    int iMaxLines = 5000;
    int fDragServer = 1;
    int fDefTagAuto = 1;
    int fAlwaysTop = 0; // General
    int left = 0;       // General, pixels
    int top = 0;        // General
    int width = 520;    // General
    int hight = 400;    // General
    int fFTLha = 1;
    int fFTZip = 1;
    int optFTRemain = 0; // 0 smallest work area, 1 speed first
    // What a dive extracts at most from archives: megabytes and members in all, members of
    // one nested archive.
    int iFTMaxMBytes = 4096;
    int iFTMaxMembers = 100000;
    int iFTMaxNestedMembers = 10000;
    // Document encodings, an EncodingChoice: 0 found per document, 1 Shift-JIS only, 2-5
    // every document in UTF-8, EUC-JP, ISO-2022-JP or UTF-16. Other programs reading the
    // file ignore the key. The option dialog is to offer 0 and 1.
    int optEncoding = 0;
    // Threads of a dive with a keyword: 0 one per processor, 1 the dive alone, at most
    // kMaxThreads.
    int iThreads = 0;
    static constexpr int kMaxThreads = 256;
    CDString strFTWorkPath;
    CMetaCharSet metaChars;

private:
    void ApplyRangeChecks();

    CProfileFile* profile_;
};

// The application's live record. The front end installs the one it builds; until then
// (and in tests that install none) a record of defaults read from no file answers.
COptions& Options();
COptions* InstallOptions(COptions* options); // answers the record installed before
