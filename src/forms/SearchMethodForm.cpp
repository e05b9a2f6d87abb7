#include "forms/SearchMethodForm.h"

#include "core/text/StringTable.h"
#include "forms/MethodOptionFields.h"
#include "platform/Ports.h"
#include "search/Messages.h"

SearchMethodForm::SearchMethodForm(CSearchMethodList& live, CProfileFile& profile)
    : live_(live), profile_(profile), tabs_(idJapanesePage, 2) {}

void SearchMethodForm::Open(ISearchMethodView& view) {
    view_ = &view;
    working_ = live_;
    // The selection is settled first, so the list and the option page show one method.
    entries_.Load(working_.names, working_.attrs, working_.nCurSel);
    TakeEntries();
    const CDString* attr = CurrentAttr();
    int pageId = attr ? MethodPageFor(*attr) : idJapanesePage;
    tabs_.Follow(pageId - idJapanesePage);
    ReplacePage(pageId);
    view_->ShowEntries(entries_);
    LoadOptionPage();
}

int SearchMethodForm::Exchange(int save) {
    if (save)
        return SavePages() ? 1 : 0;
    LoadOptionPage();
    return 1;
}

void SearchMethodForm::ReplacePage(int pageId) {
    pageRecord_ = SearchMethod();
    view_->ReplaceOptionPage(pageId);
}

bool SearchMethodForm::SavePages() {
    TakeEntries();
    CDString attr;
    if (!StoreOptionPage(attr))
        return false;
    if (CurrentAttr())
        working_.attrs[working_.nCurSel] = attr;
    return true;
}

// The page's controls into its record, the kind set by the page, as an attribute text.
bool SearchMethodForm::StoreOptionPage(CDString& attr) {
    if (!view_->ReadMethod(pageRecord_))
        return false;
    pageRecord_.chKind = MethodKindOf(OptionPageId());
    attr = CSearchMethodList::Encode(pageRecord_);
    return true;
}

// A text shorter than an attribute text (a new method's empty one) leaves the fresh record.
void SearchMethodForm::LoadOptionPage() {
    if (const CDString* attr = CurrentAttr())
        CSearchMethodList::Decode(*attr, pageRecord_);
    view_->ShowMethod(pageRecord_);
}

void SearchMethodForm::TakeEntries() {
    working_.names = entries_.names;
    working_.attrs = entries_.attrs;
    working_.nCurSel = entries_.index;
}

const CDString* SearchMethodForm::CurrentAttr() const {
    int index = working_.nCurSel;
    return index >= 0 && index < static_cast<int>(working_.attrs.size()) ? &working_.attrs[index]
                                                                         : nullptr;
}

// The method that was current keeps what its option page shows.
bool SearchMethodForm::BeforeSelectionChange() {
    CDString attr;
    if (!StoreOptionPage(attr))
        return false;
    if (entries_.HasSelection())
        entries_.attrs[entries_.index] = attr;
    return true;
}

// The newly current method is shown on the page that suits it, and its tab becomes active.
void SearchMethodForm::AfterSelectionChange() {
    TakeEntries();
    const CDString* attr = CurrentAttr();
    int pageId = attr ? MethodPageFor(*attr) : idJapanesePage;
    ReplacePage(pageId);
    tabs_.Follow(pageId - idJapanesePage);
    view_->InvalidateTabs();
    view_->ShowEntries(entries_);
    LoadOptionPage();
}

bool SearchMethodForm::SelectMethod(int index) {
    if (index == entries_.index || index < 0 || index >= entries_.Count())
        return true;
    if (!BeforeSelectionChange()) {
        view_->ShowEntries(entries_);
        return false;
    }
    entries_.index = index;
    AfterSelectionChange();
    return true;
}

// A new method starts with an empty attribute text, so it shows the fresh settings.
void SearchMethodForm::NewEntry() {
    if (!BeforeSelectionChange())
        return;
    int index = entries_.index;
    EntryNames names = entries_.names;
    if (!view_->RunNewEntry(names, index))
        return;
    if (names.size() > entries_.names.size())
        entries_.attrs.insert(entries_.attrs.begin() + index, CDString());
    entries_.names = names;
    entries_.index = index;
    AfterSelectionChange();
}

void SearchMethodForm::ChangeEntry() {
    if (!entries_.HasSelection() || !BeforeSelectionChange())
        return;
    int deletedAt = entries_.index;
    int index = entries_.index;
    EntryNames names = entries_.names;
    if (!view_->RunChangeEntry(names, index, true))
        return;
    if (names.size() < entries_.names.size())
        entries_.attrs.erase(entries_.attrs.begin() + deletedAt);
    entries_.names = names;
    entries_.index = index;
    AfterSelectionChange();
}

// The same method stays current, so the option page stays as it is.
void SearchMethodForm::MoveUp() {
    entries_.MoveUp();
    view_->ShowEntries(entries_);
}

void SearchMethodForm::MoveDown() {
    entries_.MoveDown();
    view_->ShowEntries(entries_);
}

bool SearchMethodForm::Confirm() {
    if (!SavePages())
        return false;
    live_ = working_;
    if (!working_.SaveMethods(profile_))
        BoxMessage(IDS_SETTINGS_WRITE_ERROR, BoxType::Ok | BoxType::IconExclamation);
    return true;
}
