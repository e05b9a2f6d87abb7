// The registered keywords: named keyword expressions that other keywords refer to. They
// live in METASTR.INI, section MetaString, one name=content line per entry in store order.
// The store reads the file when it is built and writes it back when it is destroyed; the
// keyword entry dialog edits a copy and copies it back on confirmation.
#pragma once

#include "core/keyword/KeywordReferences.h"
#include "core/text/CDString.h"

#include <string>
#include <vector>

class CMetaCharSet;

struct CMetaStrEntry {
    CDString name;    // unique in the store, compared exactly
    CDString content; // a keyword expression in the metacharacters of the live set
};

class CMetaStrArray : public IKeywordLookup {
public:
    // METASTR.INI in the program's settings folder, loaded.
    CMetaStrArray();
    // The store of the file at `path` (a native path), loaded; with an empty path the store
    // neither reads nor writes a file.
    explicit CMetaStrArray(std::string path);
    // Writes the file.
    ~CMetaStrArray() override;
    CMetaStrArray(const CMetaStrArray&) = delete;
    CMetaStrArray& operator=(const CMetaStrArray&) = delete;

    // Appends the entries of the file whose names are not in the store yet; a store still
    // empty afterwards receives the four sample entries.
    void LoadProfile();
    // Replaces the section by the entries, in one write of the file: when it fails the
    // file keeps its old entries and the user is told. Answers whether it succeeded.
    bool SaveProfile();

    // 1 when no entry but the one at `except` (-1: none) bears the name; otherwise 0, and
    // with `report` message 648 is shown.
    int IsNameFree(const char* name, int report, int except) const;
    // The content of the first entry of that name and its index; empty and -1 when none.
    CDString Lookup(const char* name, int* index = nullptr) const;
    // How the keyword compiler resolves references.
    CDString Lookup(const CDString& name) const override { return Lookup(name.c_str()); }
    // 1 when the content may be stored: it is not empty (message 649) and its references
    // expand (message 656). With `asName`, the content is checked as the entry of that name
    // would be once stored, so a content that leads back to its own entry is refused too.
    int CheckKeyword(const char* content, const char* asName = nullptr) const;
    // Copies of the other store's entries in place of these; the file stays this store's.
    void CopyFrom(const CMetaStrArray& other);

    // The samples, written in the metacharacters of `metaChars`.
    void AppendDefaults(const CMetaCharSet& metaChars);

    const std::string& GetPath() const { return path_; }

    std::vector<CMetaStrEntry> entries;

private:
    std::string path_;
};
