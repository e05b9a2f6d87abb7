#include "search/FindSpec.h"

#include "core/keyword/OuterExpr.h"
#include "core/text/CDStream.h"
#include "core/text/StringTable.h"
#include "files/FolderUtil.h"
#include "platform/PathRules.h"
#include "platform/Ports.h"
#include "platform/ProfileFile.h"
#include "platform/ProgramFolders.h"
#include "search/Messages.h"
#include "settings/Options.h"

#include <cstring>
#include <stdexcept>
#include <string>
#include <strings.h>

namespace {

const char kSection[] = "FindDlg";

enum class HistoryCase { Keep, Lower, Path };

void ApplyCase(CDString& text, HistoryCase rule) {
    if (text.IsEmpty())
        return;
    if (rule == HistoryCase::Lower) {
        text.MakeLower();
    } else if (rule == HistoryCase::Path) {
        ApplyPathCase(text.GetBuffer(text.GetLength()));
        text.ReleaseBuffer();
    }
}

std::string HistoryKey(const char* prefix, int n) {
    return prefix + std::to_string(n);
}

// Every key is read, so that a gap in the file does not hide the entries after it; the
// entries close up in the order of their keys.
void LoadHistory(CProfileFile& profile, const char* prefix, FindSpec::History& history,
                 HistoryCase rule) {
    for (CDString& slot : history)
        slot.Empty();
    int used = 0;
    for (int n = 0; n < FindSpec::nHistory; ++n) {
        std::string value = profile.GetString(kSection, HistoryKey(prefix, n).c_str(), "");
        if (value.empty())
            continue;
        history[used] = value.c_str();
        ApplyCase(history[used], rule);
        ++used;
    }
}

// The number of a key made of `prefix` and decimal digits, -1 for any other key.
int HistoryNumber(const std::string& key, const char* prefix) {
    std::size_t length = std::strlen(prefix);
    if (key.size() <= length || strncasecmp(key.c_str(), prefix, length) != 0 ||
        key.size() - length > 6)
        return -1;
    for (std::size_t i = length; i < key.size(); ++i)
        if (key[i] < '0' || key[i] > '9')
            return -1;
    return std::stoi(key.substr(length));
}

// The keys of entries that are no longer in the history go, so that the history read back
// is the one written.
void SaveHistory(CProfileFile& profile, const char* prefix, const FindSpec::History& history) {
    int n = 0;
    for (const CDString& entry : history) {
        if (!entry.IsEmpty())
            profile.WriteString(kSection, HistoryKey(prefix, n++).c_str(), entry);
    }
    for (const std::string& key : profile.GetKeys(kSection))
        if (HistoryNumber(key, prefix) >= n)
            profile.DeleteKey(kSection, key.c_str());
}

// A repeated text moves to slot 0 without duplication; a new one pushes the oldest out.
void MoveToFront(FindSpec::History& history, const char* text) {
    if (!text || !*text)
        return;
    CDString entry = text; // the text may be one of the slots about to move
    int i = 0;
    while (i < FindSpec::nHistory && !(history[i] == entry))
        ++i;
    if (i == FindSpec::nHistory)
        i = FindSpec::nHistory - 1;
    if (i == 0)
        return;
    for (int k = i; k > 0; --k)
        history[k] = std::move(history[k - 1]);
    history[0] = std::move(entry);
}

} // namespace

FindSpec::FindSpec() : FindSpec(SettingsProfile()) {}

FindSpec::FindSpec(CProfileFile& profile) : methods(profile), profile_(profile) {
    fileCond.LoadFlags(profile_);
    LoadProfile();
    fCountLines = 1;
    fLineText = 1;
}

FindSpec::~FindSpec() {
    SaveProfile();
    fileCond.SaveFlags(profile_);
    methods.SaveMethods(profile_);
}

void FindSpec::LoadProfile() {
    fSubDir = profile_.GetInt(kSection, "fSubDir", 1);
    fArc = profile_.GetInt(kSection, "fArc", 1);
    fMetaChars = profile_.GetInt(kSection, "fMetaChars", 0);

    LoadHistory(profile_, "Str", keywordHistory, HistoryCase::Keep);
    strKeyword = keywordHistory[0];

    LoadHistory(profile_, "File", fileTypeHistory, HistoryCase::Lower);
    strFileType = fileTypeHistory[0].IsEmpty() ? CDString("*.txt") : fileTypeHistory[0];

    LoadHistory(profile_, "Path", areaHistory, HistoryCase::Path);
    if (areaHistory[0].IsEmpty()) {
        CDString folder = GetCurrentFolder();
        ApplyCase(folder, HistoryCase::Path);
        AddBackslash(folder);
        areaHistory[0] = folder;
    }
    strArea = areaHistory[0];
}

void FindSpec::SaveProfile() {
    if (!SaveFirstFlag())
        return;
    ProfileBatch batch(profile_);
    profile_.WriteInt(kSection, "fArc", fArc);
    profile_.WriteInt(kSection, "fMetaChars", fMetaChars);
    SaveHistory(profile_, "Str", keywordHistory);
    SaveHistory(profile_, "File", fileTypeHistory);
    SaveHistory(profile_, "Path", areaHistory);
    batch.Commit(); // only the first write's failure is put to the user
}

// False when the user chose to abort saving the section.
bool FindSpec::SaveFirstFlag() {
    while (!profile_.WriteInt(kSection, "fSubDir", fSubDir)) {
        int answer = BoxMessage(IDS_SETTINGS_WRITE_ERROR,
                                BoxType::AbortRetryIgnore | BoxType::IconExclamation);
        if (answer == BoxAnswer::Abort)
            return false;
        if (answer != BoxAnswer::Retry)
            break;
    }
    return true;
}

int FindSpec::PrepareSpec() {
    fNoKeyword = strKeyword.IsEmpty() ? 1 : 0;
    if (!fNoKeyword && fMetaChars && !KeywordCompiles())
        return 0;
    if (strFileType.IsEmpty())
        strFileType = "*.*";
    CDString types = strFileType;
    types.MakeLower();
    preparedTypes.SetText(types);
    CDString area = strArea;
    ApplyCase(area, HistoryCase::Path);
    preparedArea.SetPath(area);
    return 1;
}

namespace {

// The private forms of `unicode` and the keyword with them, when `unicode` is `keyword`
// with its placeholders written.
bool UnicodeForms(const std::string& unicode, const CDString& keyword, CPrivateForms& forms,
                  std::string& cp932) {
    return !unicode.empty() && forms.Assign(unicode, cp932) &&
           WithPlaceholders(cp932) == keyword.c_str();
}

} // namespace

CDString FindSpec::MatchingKeyword() const {
    CPrivateForms forms;
    std::string cp932;
    if (UnicodeForms(strUnicodeKeyword, strKeyword, forms, cp932))
        return CDString(cp932.data(), static_cast<int>(cp932.size()));
    return strKeyword;
}

CPrivateForms FindSpec::PrivateForms() const {
    CPrivateForms forms;
    std::string cp932;
    if (!UnicodeForms(strUnicodeKeyword, strKeyword, forms, cp932))
        return CPrivateForms();
    return forms;
}

void FindSpec::SetKeywordCompiler(COuterExpr& compiler, const IKeywordLookup& keywords) {
    compiler_ = &compiler;
    keywords_ = &keywords;
}

// A keyword the compiler refuses is the message that says why.
bool FindSpec::KeywordCompiles() {
    if (!compiler_)
        throw std::logic_error("FindSpec has no keyword compiler");
    if (compiler_->CompileKeyword(MatchingKeyword(), Options().metaChars, *keywords_) != 0)
        return true;
    BoxMessage(compiler_->RefusalMessage(), BoxType::Ok | BoxType::IconInformation);
    return false;
}

bool FindSpec::CompileKeywordInto(COuterExpr& expr) const {
    return keywords_ &&
           expr.CompileKeyword(MatchingKeyword(), Options().metaChars, *keywords_) != 0;
}

void FindSpec::PutAreaFirst(const char* folder) {
    MoveToFront(areaHistory, folder);
}

void FindSpec::AddHistory() {
    MoveToFront(keywordHistory, strKeyword);
    strFileType = preparedTypes.GetText();
    MoveToFront(fileTypeHistory, strFileType);
    MoveToFront(areaHistory, preparedArea.path);
}

void FindSpec::Serialize(CDStream& ar) {
    if (ar.IsStoring()) {
        ar << strKeyword << preparedTypes.GetText();
        preparedArea.Serialize(ar);
        ar << static_cast<uint16_t>(fSubDir) << static_cast<uint16_t>(fNoKeyword)
           << static_cast<uint16_t>(fArc);
        return;
    }
    // Read everything before taking any of it, so a record that breaks off leaves the
    // search as it was.
    CDString keyword, types;
    CDFile area;
    uint16_t subDir = 0, noKeyword = 0, arc = 0;
    ar >> keyword >> types;
    area.Serialize(ar);
    ar >> subDir >> noKeyword >> arc;
    strKeyword = keyword;
    preparedTypes.SetText(types);
    preparedArea.SetPath(area);
    fSubDir = subDir;
    fNoKeyword = noKeyword;
    fArc = arc;
    AddHistory();
}
