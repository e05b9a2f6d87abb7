// The metacharacter page of the option settings dialog without its controls: one field per
// role of the metacharacter set, two presets, and the check made when the page is left.
// The page edits its own copy; the option dialog's working set receives texts and kinds
// only from a set that passed the check.
#pragma once

#include "core/keyword/MetaCharSet.h"

#include <array>

class MetaCharForm {
public:
    enum : int { idPage = 207, idFirstField = 387, idStandard = 400, idBasicLike = 401 };
    using Texts = std::array<CDString, CMetaCharSet::nMetaChars>;

    // `working` is the option dialog's copy of the set.
    explicit MetaCharForm(CMetaCharSet& working) : working_(working) {}

    // The page's copy becomes the working set.
    void Load() { shown_ = working_; }
    void ApplyStandard() { shown_.SetStandard(); }
    void ApplyBasicLike() { shown_.SetBasicLike(); }
    const CDString& Text(int role) const { return shown_.GetText(role); }

    // The texts read from the fields, by role. 0 when they passed the check and are stored,
    // kinds included, into the working set; otherwise message 650 has been shown and the
    // answer is the id of the field at fault, which gets the focus.
    int Store(const Texts& texts);

    static int FieldId(int role) { return idFirstField + role; }
    // A field holds at most the role's longest text, in CP932 bytes.
    static int MaxBytes(int role) { return CMetaCharSet::GetMaxLength(role); }

private:
    CMetaCharSet& working_;
    CMetaCharSet shown_;
};
