// References to registered keywords inside a keyword: the name between the block-open text
// written twice and the block-close text written twice (with the standard metacharacters
// [[name]]). Expansion replaces each reference by the entry's content in parentheses.
#pragma once

#include "core/text/CDString.h"

class CMetaCharSet;

// How the compiler reaches the registered keywords without depending on their store.
class IKeywordLookup {
public:
    virtual ~IKeywordLookup() = default;
    // The content of the entry whose name equals `name` exactly (case-sensitive); an empty
    // text when there is no such entry.
    virtual CDString Lookup(const CDString& name) const = 0;
};

// A store without entries, for callers that have none.
class CNoKeywords : public IKeywordLookup {
public:
    CDString Lookup(const CDString&) const override { return CDString(); }
};

// `text` with every reference replaced, recursively, by "(" content ")" in the current
// parenthesis texts. A reference without its closing text is copied unchanged. Throws
// CMacroException for a reference to a missing entry, a reference that leads back to an
// entry being expanded, references nested deeper than kMaxReferenceDepth, and entries
// whose expansion makes the text longer than kMaxExpandedLength bytes. Memory exhaustion is
// std::bad_alloc or CDStringException.
CDString ExpandReferences(const CDString& text, const CMetaCharSet& metaChars,
                          const IKeywordLookup& store);

constexpr int kMaxReferenceDepth = 32;
constexpr int kMaxExpandedLength = 16384;
