/*
 * Keeps an ordered list of named keyword texts, read from one section of a settings file on
 * construction and written back on destruction. With an empty path both steps do nothing and the
 * list lives in memory only. Names identify entries, so loading skips repeated ones and IsNameFree
 * lets a caller test a name first. CheckKeyword tries out an expansion against the list, or
 * against the list as it would be with one more entry, without changing it.
 */
#include "document/MetaStrArray.h"

#include "core/keyword/MacroException.h"
#include "core/keyword/MetaCharSet.h"
#include "core/text/StringTable.h"
#include "platform/Cp932.h"
#include "platform/Ports.h"
#include "platform/ProfileFile.h"
#include "platform/ProgramFolders.h"
#include "search/Messages.h"
#include "settings/Options.h"

#include <cstring>
#include <stdexcept>
#include <utility>

namespace {

const char kSection[] = "MetaString";

// The samples are written here in UTF-8 and carried in CP932 like every text inside.
CDString Cp932(const char* utf8) {
    std::string text;
    // The samples are literals in this source, so a failure here is a programming error and not
    // something to tell the user.
    if (!Utf8ToCp932(utf8, std::strlen(utf8), text))
        throw std::logic_error("a registered keyword sample has no CP932 form");
    return CDString(text.c_str());
}

// The pieces joined by `separator`.
CDString Join(std::initializer_list<const char*> pieces, const CDString& separator) {
    CDString joined;
    bool first = true;
    for (const char* piece : pieces) {
        if (!first)
            joined += separator;
        joined += Cp932(piece);
        first = false;
    }
    return joined;
}

// The store as it would be with the entry `name` holding `content`.
class CPendingEntryLookup : public IKeywordLookup {
public:
    // Keeps a reference and two bare pointers, so it must not outlive its arguments; CheckKeyword
    // uses it as a temporary within one call.
    CPendingEntryLookup(const CMetaStrArray& store, const char* name, const char* content)
        : store_(store), name_(name), content_(content) {}
    CDString Lookup(const CDString& name) const override {
        // The pending text hides a stored entry of the same name, so a changed entry is tried with
        // its new content and not the old one.
        return name == name_ ? CDString(content_) : store_.Lookup(name);
    }

private:
    const CMetaStrArray& store_;
    const char* name_;
    const char* content_;
};

} // namespace

CMetaStrArray::CMetaStrArray() : CMetaStrArray(MetaStrFilePath()) {}

CMetaStrArray::CMetaStrArray(std::string path) : path_(std::move(path)) {
    LoadProfile();
}

CMetaStrArray::~CMetaStrArray() {
    SaveProfile();
}

void CMetaStrArray::LoadProfile() {
    if (path_.empty())
        return;
    CProfileFile& profile = CProfileFile::Open(path_);
    // Every name is taken, however long the list: an entry left out here would be missing
    // from the section written back at exit.
    for (const std::string& name : profile.GetKeys(kSection)) {
        // A name that comes twice gets one entry, at its first place. The 0 suppresses the message
        // box and -1 exempts no index.
        if (!IsNameFree(name.c_str(), 0, -1))
            continue;
        std::string content = profile.GetString(kSection, name.c_str(), "");
        entries.push_back({CDString(name.c_str()), CDString(content.c_str())});
    }
    // A missing section and an empty one look alike here, so the samples also return at the next
    // load after the last entry was removed.
    if (entries.empty())
        AppendDefaults(Options().metaChars);
}

bool CMetaStrArray::SaveProfile() {
    // Having no file is no failure, so this answers true without a message.
    if (path_.empty())
        return true;
    // The lines follow the order of the list, so that order is what the next load reads back.
    ProfileEntries lines;
    lines.reserve(entries.size());
    for (const CMetaStrEntry& entry : entries)
        lines.emplace_back(entry.name.c_str(), entry.content.c_str());
    if (CProfileFile::Open(path_).ReplaceSection(kSection, lines))
        return true;
    BoxMessage(IDS_SETTINGS_WRITE_ERROR, BoxType::Ok | BoxType::IconExclamation);
    return false;
}

void CMetaStrArray::AppendDefaults(const CMetaCharSet& metaChars) {
    // The samples are put together from the metacharacters in force, so they fit the user's
    // settings. Afterwards they are plain text and do not follow later changes.
    CDString orText = CDString(" ") + metaChars.GetText(CMetaCharSet::mcOr).c_str() + " ";
    const CDString& esc = metaChars.GetText(CMetaCharSet::mcPrefix);
    const CDString& open = metaChars.GetText(CMetaCharSet::mcBlockOpen);
    const CDString& close = metaChars.GetText(CMetaCharSet::mcBlockClose);
    const CDString& alt = metaChars.GetText(CMetaCharSet::mcAlternative);

    // The empty last piece leaves a separator at the end, so the escaped form below can follow
    // directly.
    CDString company = Join({"株式会社", "（株）", ""}, orText);
    company += esc;
    company += Cp932("(株");
    company += esc;
    company += ")";
    company += orText;
    company += Join({"㈱", "KK."}, orText);

    // With ( and ) as block marks and | as the alternative, this builds (Windows|ウィンドウズ)(95|NT),
    // which stands for 2 * 2 = 4 spellings.
    CDString windows = open;
    windows += "Windows";
    windows += alt;
    windows += Cp932("ウィンドウズ");
    windows += close;
    windows += open;
    windows += "95";
    windows += alt;
    windows += "NT";
    windows += close;

    entries.push_back({Cp932("株式会社"), company});
    entries.push_back({Cp932("パソコンの主な接続機器"),
                       Join({"ｷｰﾎﾞｰﾄﾞ", "ﾏｳｽ", "ﾃﾞｨｽﾌﾟﾚｲ", "ｽﾋﾟｰｶｰ", "ﾌﾟﾘﾝﾀ "}, orText)});
    entries.push_back({Cp932("ｳｨﾝﾄﾞｳｽﾞ95/NTについての記述"), windows});
    entries.push_back({Cp932("くまのプーさん登場人物"),
                       Join({"ﾌﾟｰ", "ﾃｨｶﾞｰ", "ﾗﾋﾞｯﾄ", "ｵｳﾙ", "ﾋﾟｸﾞﾚｯﾄ", "ｲｰﾖｰ "}, orText)});
}

int CMetaStrArray::IsNameFree(const char* name, int report, int except) const {
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        // `except` is the index of an entry that may keep its own name while it is being changed;
        // -1 matches no index, so the whole list is compared.
        if (i != except && entries[i].name == name) {
            if (report)
                BoxMessage(IDS_ENTRY_NAME_TAKEN, BoxType::Ok | BoxType::IconInformation);
            return 0;
        }
    }
    return 1;
}

CDString CMetaStrArray::Lookup(const char* name, int* index) const {
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        if (entries[i].name == name) {
            if (index)
                *index = i;
            return entries[i].content;
        }
    }
    // Without `index` a caller can't tell a missing name from an entry with empty content, since
    // both give an empty string; -1 marks the missing one.
    if (index)
        *index = -1;
    return CDString();
}

int CMetaStrArray::CheckKeyword(const char* content, const char* asName) const {
    if (!content || !*content) {
        BoxMessage(IDS_ENTER_KEYWORD, BoxType::Ok | BoxType::IconInformation);
        return 0;
    }
    try {
        // The expanded text is dropped; what counts is whether the expansion throws. With `asName`
        // the content is tried as if already stored under that name, so references back to the
        // name, direct or through other entries, find the new text.
        if (asName)
            ExpandReferences(content, Options().metaChars,
                             CPendingEntryLookup(*this, asName, content));
        else
            ExpandReferences(content, Options().metaChars, *this);
    } catch (const CMacroException&) {
        BoxMessage(IDS_KEYWORD_UNEXPANDABLE, BoxType::Ok | BoxType::IconInformation);
        return 0;
    }
    return 1;
}

void CMetaStrArray::CopyFrom(const CMetaStrArray& other) {
    // Takes the entries but not the path, so this object still saves to its own file, or to none
    // if its path is empty.
    entries = other.entries;
}
