/*
 * Holds a working keyword and a working store between the dialog's pages and the caller's
 * originals, which change only in Confirm. A page takes its text from LoadKeyword and gives it
 * back through StoreKeyword, which must come before Confirm or the last typing is lost. The free
 * functions work on a FieldText alone and leave the working keyword untouched.
 */
#include "forms/KeywordEntryForm.h"

#include "core/keyword/MetaCharSet.h"
#include "forms/FieldLimits.h"

#include <string>

KeywordEntryForm::KeywordEntryForm(CDString& keyword, CMetaStrArray& store, bool singlePage)
    : keyword_(keyword), store_(store), singlePage_(singlePage), workingKeyword_(keyword),
      workingStore_(std::string()) {
    workingStore_.CopyFrom(store);
}

int KeywordEntryForm::SelectTab(int index, ITabPages& pages) {
    return singlePage_ ? 0 : tabs_.SelectTab(index, pages);
}

FieldText KeywordEntryForm::LoadKeyword() const {
    FieldText field{workingKeyword_};
    field.SelectAll();
    return field;
}

bool KeywordEntryForm::StoreKeyword(const CDString& field) {
    if (!CheckMaxBytes(field, kMaxKeywordBytes))
        return false;
    workingKeyword_ = field;
    return true;
}

void KeywordEntryForm::Confirm() {
    store_.CopyFrom(workingStore_);
    keyword_ = workingKeyword_;
}

void InsertReference(FieldText& field, const CDString& name, const CMetaCharSet& metaChars) {
    const CDString& open = metaChars.GetText(CMetaCharSet::mcBlockOpen);
    const CDString& close = metaChars.GetText(CMetaCharSet::mcBlockClose);
    CDString reference = open;
    reference += open;
    reference += name;
    reference += close;
    reference += close;
    field.ReplaceSelection(reference);
    // Overrides the caret that ReplaceSelection leaves, so a second reference put in right away
    // replaces the whole field.
    field.SelectAll();
}

namespace InputHelper {

int HelpTextId(int button) {
    return button + 213;
}

void PressButton(int button, bool insertSwitch, FieldText& field, const CMetaCharSet& metaChars) {
    // Buttons outside 387 to 399 end here, which keeps the role passed to GetText within 0 to 12.
    if (!insertSwitch || button < kFirstButton || button > kLastButton)
        return;
    int role = button - kFirstButton;
    // Depends on the roles from mcAnd to mcClose being numbered in a row.
    bool betweenKeywords = role >= CMetaCharSet::mcAnd && role <= CMetaCharSet::mcClose;
    CDString insert = betweenKeywords ? " " : "";
    insert += metaChars.GetText(role);
    if (betweenKeywords)
        insert += " ";
    field.ReplaceSelection(insert);
}

void SwitchClicked(FieldText& field) {
    if (field.AllSelected())
        field.from = field.to = field.Length();
}

} // namespace InputHelper
