// The logic of the keyword entry dialog, which edits a keyword handed in by its caller and
// the registered keywords at once. It works on copies of both and hands them back only when
// the user confirms; cancelling leaves the caller's keyword and the store untouched.
//
// Its two pages: the registered keyword editing page (the keyword field, the keyword list
// and "↑", which puts a reference to the selected entry into the keyword) and the input
// helper (buttons that explain the metacharacters and, with the insert switch, put them
// into the keyword). In single-page mode only the first page is used, without the keyword.
#pragma once

#include "core/text/CDString.h"
#include "document/MetaStrArray.h"
#include "forms/FieldText.h"
#include "forms/TabSelection.h"

class CMetaCharSet;

class KeywordEntryForm {
public:
    enum { kMaxKeywordBytes = 256 };
    // The pages: keyword editing with the list, and the input helper.
    enum : int { idKeywordPage = 218, idInputHelperPage = 219 };

    KeywordEntryForm(CDString& keyword, CMetaStrArray& store, bool singlePage);

    bool SinglePage() const { return singlePage_; }
    // Switches to tab `index`; in single-page mode every switch is refused.
    int SelectTab(int index, ITabPages& pages);
    int CurrentTab() const { return tabs_.CurrentTab(); }
    CMetaStrArray& WorkingStore() { return workingStore_; }

    // Loading a page: the keyword field shows the working keyword, all of it selected.
    FieldText LoadKeyword() const;
    // Storing a page: the working keyword takes the field; false (the user told the limit)
    // when it holds more than 256 bytes.
    bool StoreKeyword(const CDString& field);

    // OK: the current page has stored its field (StoreKeyword); the store receives copies of
    // the working entries and the caller's keyword the working keyword.
    void Confirm();

private:
    CDString& keyword_;
    CMetaStrArray& store_;
    bool singlePage_;
    CDString workingKeyword_;
    CMetaStrArray workingStore_;
    TabSelection tabs_{idKeywordPage, 2};
};

// "↑": a reference to the registered keyword `name` (with the standard metacharacters
// [[name]]) replaces the selection of the keyword field; the whole field is then selected.
void InsertReference(FieldText& field, const CDString& name, const CMetaCharSet& metaChars);

// The input helper's metacharacter buttons, ids 387 to 399: button b stands for role b - 387
// of the metacharacter set and for help text b + 213 (600 to 612).
namespace InputHelper {

constexpr int kFirstButton = 387;
constexpr int kLastButton = 399;

int HelpTextId(int button);
// A button pressed: with the insert switch on, its metacharacter replaces the selection; the
// six between keywords (and, or, exclusive or, not, the parentheses) with a space each side.
void PressButton(int button, bool insertSwitch, FieldText& field, const CMetaCharSet& metaChars);
// The insert switch clicked: a keyword selected whole gives way to a caret at its end, so
// that what is inserted next is appended instead of replacing it.
void SwitchClicked(FieldText& field);

} // namespace InputHelper
