/*
 * Hosts two interchangeable pages in a tab dialog, both working on the one form_. Changing the
 * page replaces the window in the placeholder, and Exchange moves data between the page on show
 * and the form: 0 loads the page, anything else stores it.
 */
#include "dialogs/KeywordDlg.h"

#include "core/text/StringTable.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/KeywordPages.h"
#include "dialogs/WxText.h"

CKeywordDlg::CKeywordDlg(wxWindow* parent, CDString& keyword, CMetaStrArray& store, bool singlePage)
    : CTabDlg(parent, wxString::FromUTF8("キーワード・エントリー"), 265, 191),
      form_(keyword, store, singlePage) {
    DialogLayout layout(*this);
    layout.Placeholder(idPagePlaceholder, {10, 19, 245, 162});
    SetupTabs(idPagePlaceholder, 2);
    // A page must be in place before Exchange, because Page() casts and dereferences the current
    // one.
    ReplacePage(KeywordEntryForm::idKeywordPage);
    Exchange(0);
    CentreOnParent();
}

CKeywordFieldPage& CKeywordDlg::Page() const {
    return *static_cast<CKeywordFieldPage*>(CurrentPage());
}

int CKeywordDlg::Exchange(int save) {
    if (save)
        return Page().Store() ? 1 : 0;
    Page().Load();
    return 1;
}

void CKeywordDlg::ReplacePage(int pageId) {
    if (pageId == KeywordEntryForm::idKeywordPage)
        CTabDlg::ReplacePage(new CKeywordPage(this, form_), idPagePlaceholder);
    else
        CTabDlg::ReplacePage(new CInputHelperPage(this, form_), idPagePlaceholder);
}

// The second tab keeps its outline but shows no caption in single-page mode.
int CKeywordDlg::DrawTabText(wxDC& dc, int index, const TabRect& outline) {
    if (form_.SinglePage() && index > 0)
        return 0;
    return DrawCaption(dc, FromCp932(LoadStringText(IDS_KEYWORD_TAB_FIRST + index)), outline);
}

void CKeywordDlg::OnConfirm() {
    // The visible page is stored first, so Confirm hands over its latest text; a page that refuses
    // to store keeps the dialog open.
    if (!IsModal() || !Exchange(1))
        return;
    form_.Confirm();
    EndModal(wxID_OK);
}
