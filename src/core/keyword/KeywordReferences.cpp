/*
 * Copies a keyword into an output string and puts the content of registered entries, wrapped in
 * parentheses, where its references stand. Expand and ExpandEntry call each other: Expand finds
 * the brackets, ExpandEntry fetches the entry and hands its content back to Expand. The chain of
 * names being expanded is shared by the loop check, the depth check and the size limit in Append.
 */
#include "core/keyword/KeywordReferences.h"

#include "core/keyword/MacroException.h"
#include "core/keyword/MetaCharSet.h"
#include "platform/Cp932.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A lead byte that ends the text counts as one byte, so a scan never steps past the end.
std::size_t CharWidthAt(const std::string& text, std::size_t pos) {
    bool pair = IsCp932LeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size();
    return pair ? 2 : 1;
}

// Searches character by character, so that a trail byte equal to a bracket (as in the
// long vowel mark 0x815B) never starts a reference.
std::size_t FindAtCharacter(const std::string& text, const std::string& needle, std::size_t from) {
    // An empty needle would compare equal at every position; answering npos leaves the text as it
    // is.
    if (needle.empty())
        return std::string::npos;
    for (std::size_t pos = from; pos < text.size(); pos += CharWidthAt(text, pos))
        if (text.compare(pos, needle.size(), needle) == 0)
            return pos;
    return std::string::npos;
}

std::string Twice(const CDString& text) {
    return std::string(text.c_str()) + text.c_str();
}

class CReferenceExpansion {
public:
    CReferenceExpansion(const CMetaCharSet& metaChars, const IKeywordLookup& store)
        : store_(store), open_(Twice(metaChars.GetText(CMetaCharSet::mcBlockOpen))),
          close_(Twice(metaChars.GetText(CMetaCharSet::mcBlockClose))),
          parenOpen_(metaChars.GetText(CMetaCharSet::mcOpen).c_str()),
          parenClose_(metaChars.GetText(CMetaCharSet::mcClose).c_str()) {}

    void Expand(const std::string& text) {
        std::size_t pos = 0;
        while (true) {
            std::size_t at = FindAtCharacter(text, open_, pos);
            if (at == std::string::npos) {
                Append(text.substr(pos));
                return;
            }
            Append(text.substr(pos, at - pos));
            std::size_t nameStart = at + open_.size();
            std::size_t end = FindAtCharacter(text, close_, nameStart);
            // With no closing text from here on, no later reference can be complete either, so the
            // rest is copied in one go.
            if (end == std::string::npos) {
                Append(text.substr(at));
                return;
            }
            // The name runs to the first closing text: [[a[[b]] asks for the entry "a[[b".
            ExpandEntry(text.substr(nameStart, end - nameStart));
            pos = end + close_.size();
        }
    }

    const std::string& Result() const { return out_; }

private:
    void ExpandEntry(const std::string& name) {
        CDString content = store_.Lookup(CDString(name.data(), static_cast<int>(name.size())));
        if (content.IsEmpty())
            throw CMacroException();
        // Only entries still open are in the chain, so the same entry may be used twice side by
        // side. A chain of 32 names refuses the next one.
        bool looping = std::find(chain_.begin(), chain_.end(), name) != chain_.end();
        if (looping || static_cast<int>(chain_.size()) >= kMaxReferenceDepth)
            throw CMacroException();
        chain_.push_back(name);
        // The parentheses keep the content together: with b as x||y, a&&[[b]] becomes a&&(x||y).
        Append(parenOpen_);
        Expand(content.c_str());
        Append(parenClose_);
        chain_.pop_back();
    }

    // Only what entries contribute is limited: the keyword itself is the user's own text.
    void Append(const std::string& text) {
        // The size compared is that of the whole output, the user's text copied so far included.
        if (!chain_.empty() &&
            out_.size() + text.size() > static_cast<std::size_t>(kMaxExpandedLength))
            throw CMacroException();
        out_ += text;
    }

    const IKeywordLookup& store_;
    const std::string open_, close_, parenOpen_, parenClose_;
    std::vector<std::string> chain_; // the entries being expanded, outermost first
    std::string out_;
};

} // namespace

CDString ExpandReferences(const CDString& text, const CMetaCharSet& metaChars,
                          const IKeywordLookup& store) {
    CReferenceExpansion expansion(metaChars, store);
    expansion.Expand(text.c_str());
    const std::string& result = expansion.Result();
    return CDString(result.data(), static_cast<int>(result.size()));
}
