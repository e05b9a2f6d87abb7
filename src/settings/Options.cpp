/*
 * Loads the user options from a profile, replaces values out of range, writes them back, and keeps
 * the pointer to the record the program uses. Construction runs LoadProfile and then
 * ApplyRangeChecks. SaveProfile stores the same keys LoadProfile reads, so a key added to one
 * belongs in the other too. The two lists go through ReadList and WriteList, which agree on an
 * empty value as the end mark. Options answers the record set by InstallOptions, or else one of
 * its own.
 */
#include "settings/Options.h"

#include "files/DocumentEncoding.h"
#include "files/FolderUtil.h"
#include "platform/PathRules.h"
#include "platform/Ports.h"
#include "platform/ProfileFile.h"
#include "platform/ProgramFolders.h"
#include "platform/TempFiles.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>
#include <utility>

namespace {

const char kFindOption[] = "FindOption";
const char kGeneral[] = "General";

const char* const kDefaultFileTypes[] = {"*.txt;*.ini", "*.wri;*.doc", "*.h;*.c;*.cpp"};
// Editor jump switches: the program, a space, and the switch that the line number follows
// directly. Each Linux editor here documents its switch in its manual page or help text.
const char* const kDefaultExeParams[] = {"HIDEMARU.EXE /J", "gedit +", "pluma +", "geany +",
                                         "kate --line=",    "emacs +", "gvim +",  "vim +"};

const int kDefaultReadSize = 102400;
const int kMinReadSize = 1024;
const int kMaxReadSize = 512000;
const int kDefaultWidth = 520;
const int kDefaultHeight = 400;

std::string Key(const char* prefix, int index) {
    return prefix + std::to_string(index);
}

// Numbered keys prefix0, prefix1, ... up to the first empty value.
void ReadList(CProfileFile& profile, const char* prefix, std::vector<CDString>& list) {
    list.clear();
    for (int i = 0;; ++i) {
        std::string value = profile.GetString(kFindOption, Key(prefix, i).c_str());
        if (value.empty())
            return;
        list.emplace_back(value.c_str());
    }
}

// Every entry, then an empty value one past the last as the end mark; keys beyond it stay.
void WriteList(CProfileFile& profile, const char* prefix, const std::vector<CDString>& list) {
    int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i)
        profile.WriteString(kFindOption, Key(prefix, i).c_str(), list[static_cast<std::size_t>(i)]);
    // Three entries fill numbers 0 to 2 and number 3 is emptied here, so the tail of a longer list
    // stored earlier is not read back.
    profile.WriteString(kFindOption, Key(prefix, count).c_str(), "");
}

// A window edge read back: a position at or beyond the screen's far edge is centred again.
int ReadEdge(CProfileFile& profile, const char* key, int screenSize, int windowSize) {
    // On a screen 1920 wide, a window of 520 is centred at 700. A stored 1920 gives 700 again,
    // while 1919 and negative positions are kept as stored.
    int centred = (screenSize - windowSize) / 2;
    int value = profile.GetInt(kGeneral, key, centred);
    return value >= screenSize ? centred : value;
}

// Where archive members go when no usable work folder is stored: the folder of a fresh
// temporary file, else the program's own folder. The probe file is removed again, so that
// every start does not leave one behind.
CDString DeriveWorkFolder() {
    std::string folder, name;
    CDString work;
    if (GetTempFolder(folder) && GetTempFileName(folder.c_str(), "ZLV", 0, name)) {
        // Only the part of the probe's name up to and including its last separator is copied; the
        // separator itself goes below, as it does for the program's folder.
        work = CDString(name.c_str(), PathLastSeparator(name.c_str()) + 1);
        std::remove(name.c_str());
    } else if (DiskPathToProgram(SettingsFolder().c_str(), folder))
        work = folder.c_str();
    RemoveBackslash(work);
    return work;
}

// Not owned here: whoever installs a record keeps it alive while it is installed. Null makes
// Options answer its own defaults.
COptions* installed = nullptr;

} // namespace

COptions::COptions() : COptions(SettingsProfile()) {}

COptions::COptions(CProfileFile& profile) : metaChars(profile), profile_(&profile) {
    LoadProfile();
    // Must follow the load, since it judges the values just read; LoadProfile by itself leaves
    // them unchecked.
    ApplyRangeChecks();
    iMaxLineText = 128;
}

void COptions::LoadProfile() {
    CProfileFile& p = *profile_;
    fSound = p.GetInt(kFindOption, "fSound", 1);
    fToTopWin = p.GetInt(kFindOption, "fToTopWin", 1);
    fIcon = p.GetInt(kFindOption, "fIcon", 0);
    fMetaHelp = p.GetInt(kFindOption, "fMetaHelp", 1);
    fNoErrDsp = p.GetInt(kFindOption, "fNoErrDsp", 1);
    // A missing key gives 0, which ApplyRangeChecks turns into the default. The product is taken
    // in long long because a large stored number would overflow an int: 3000000 becomes
    // 3072000000, is clamped to INT_MAX and then falls to the default as too large.
    long long readBytes = 1024LL * p.GetInt(kFindOption, "iReadSize", 0);
    iReadSize = static_cast<int>(std::clamp<long long>(readBytes, INT_MIN, INT_MAX));

    ReadList(p, "FindFileEnt", FindFileEnt);
    // An empty list is never kept: one saved without entries comes back as the defaults at the
    // next load.
    if (FindFileEnt.empty())
        FindFileEnt.assign(std::begin(kDefaultFileTypes), std::end(kDefaultFileTypes));
    ReadList(p, "ExeParam", ExeParam);
    if (ExeParam.empty())
        ExeParam.assign(std::begin(kDefaultExeParams), std::end(kDefaultExeParams));
    Editer = p.GetString(kFindOption, "Editer").c_str();

    fDir = p.GetInt(kFindOption, "fDir", 1);
    fFile = p.GetInt(kFindOption, "fFile", 1);
    OptDispNum = p.GetInt(kFindOption, "OptDispNum", 1);
    fDispDoc = p.GetInt(kFindOption, "fDispDoc", 1);
    fDragServer = p.GetInt(kFindOption, "fDragServer", 1);
    iMaxLines = p.GetInt(kFindOption, "iMaxLines", 5000);
    fDefTagAuto = p.GetInt(kFindOption, "fDefTagAuto", 1);
    fFTLha = p.GetInt(kFindOption, "fFTLha", 1);
    fFTZip = p.GetInt(kFindOption, "fFTZip", 1);
    optFTRemain = p.GetInt(kFindOption, "optFTRemain", 0);
    iFTMaxMBytes = p.GetInt(kFindOption, "iFTMaxMBytes", 4096);
    iFTMaxMembers = p.GetInt(kFindOption, "iFTMaxMembers", 100000);
    iFTMaxNestedMembers = p.GetInt(kFindOption, "iFTMaxNestedMembers", 10000);
    optEncoding = p.GetInt(kFindOption, "optEncoding", ecAuto);
    iThreads = p.GetInt(kFindOption, "iThreads", 0);

    strFTWorkPath = p.GetString(kFindOption, "strFTWorkPath").c_str();
    // A stored folder that has since disappeared is replaced too, and the next SaveProfile stores
    // the replacement.
    if (strFTWorkPath.IsEmpty() || !FolderExists(strFTWorkPath))
        strFTWorkPath = DeriveWorkFolder();

    fAlwaysTop = p.GetInt(kGeneral, "fAlwaysTop", 0);
    // Centring uses the default size, not the stored width and height, which are read only
    // afterwards.
    left = ReadEdge(p, "left", Screen().ScreenWidth(), kDefaultWidth);
    top = ReadEdge(p, "top", Screen().ScreenHeight(), kDefaultHeight);
    width = p.GetInt(kGeneral, "width", kDefaultWidth);
    hight = p.GetInt(kGeneral, "hight", kDefaultHeight);
}

// A value out of range falls back to its default, not to the nearest limit: a read size of 600000
// becomes 102400, and 300 threads become 0, one per processor.
void COptions::ApplyRangeChecks() {
    if (iReadSize < kMinReadSize || iReadSize > kMaxReadSize)
        iReadSize = kDefaultReadSize;
    if (OptDispNum < 1 || OptDispNum > 2)
        OptDispNum = 1;
    if (optEncoding < ecAuto || optEncoding > kLastEncodingChoice)
        optEncoding = ecAuto;
    if (iThreads < 0 || iThreads > COptions::kMaxThreads)
        iThreads = 0;
}

bool COptions::SaveProfile() {
    CProfileFile& p = *profile_;
    ProfileBatch batch(p);
    p.WriteInt(kFindOption, "fSound", fSound);
    p.WriteInt(kFindOption, "fToTopWin", fToTopWin);
    p.WriteInt(kFindOption, "fIcon", fIcon);
    p.WriteInt(kFindOption, "fMetaHelp", fMetaHelp);
    p.WriteInt(kFindOption, "fNoErrDsp", fNoErrDsp);
    // The division drops a part kilobyte, so 1500 bytes are stored as 1 and read back as 1024. The
    // lower limit of 1024 keeps a checked size from being stored as 0.
    p.WriteInt(kFindOption, "iReadSize", iReadSize / 1024);
    WriteList(p, "FindFileEnt", FindFileEnt);
    WriteList(p, "ExeParam", ExeParam);
    p.WriteString(kFindOption, "Editer", Editer);
    p.WriteInt(kFindOption, "fDir", fDir);
    p.WriteInt(kFindOption, "fFile", fFile);
    p.WriteInt(kFindOption, "OptDispNum", OptDispNum);
    p.WriteInt(kFindOption, "fDispDoc", fDispDoc);
    p.WriteInt(kFindOption, "fDragServer", fDragServer);
    p.WriteInt(kFindOption, "iMaxLines", iMaxLines);
    p.WriteInt(kFindOption, "fDefTagAuto", fDefTagAuto);
    p.WriteInt(kFindOption, "fFTLha", fFTLha);
    p.WriteInt(kFindOption, "fFTZip", fFTZip);
    p.WriteInt(kFindOption, "optFTRemain", optFTRemain);
    p.WriteInt(kFindOption, "optEncoding", optEncoding);
    p.WriteInt(kFindOption, "iThreads", iThreads);
    p.WriteInt(kFindOption, "iFTMaxMBytes", iFTMaxMBytes);
    p.WriteInt(kFindOption, "iFTMaxMembers", iFTMaxMembers);
    p.WriteInt(kFindOption, "iFTMaxNestedMembers", iFTMaxNestedMembers);
    p.WriteString(kFindOption, "strFTWorkPath", strFTWorkPath);
    p.WriteInt(kGeneral, "fAlwaysTop", fAlwaysTop);
    p.WriteInt(kGeneral, "left", left);
    p.WriteInt(kGeneral, "top", top);
    p.WriteInt(kGeneral, "width", width);
    p.WriteInt(kGeneral, "hight", hight);
    // Has to come before Commit, so that the metacharacter set goes into the same replacement of
    // the file as the fields.
    metaChars.SaveMetaChars(p);
    return batch.Commit();
}

int COptions::IsArchiverEnabled(int kind, bool libraryLoaded) const {
    if (!libraryLoaded)
        return 0;
    switch (kind) {
    case akLha:
        return fFTLha;
    case akZip:
        return fFTZip;
    default:
        return 0;
    }
}

COptions& Options() {
    if (installed)
        return *installed;
    // Built at the first call that finds no record installed, then shared by later such calls, so
    // changes made through the reference last until the process ends.
    static COptions defaults(CProfileFile::Open(""));
    return defaults;
}

COptions* InstallOptions(COptions* options) {
    // The earlier record is neither deleted nor copied; the caller can install the returned
    // pointer again to restore it.
    return std::exchange(installed, options);
}
