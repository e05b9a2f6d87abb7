/*
 * Hosts the option pages while the form decides which one is up. The dialog hands itself to
 * form_.Open as the view, and the form calls back to put up a page by its id and to load or store
 * it. Pages are built anew on each switch and work on the form's data, so what they stored
 * outlives them.
 */
#include "dialogs/OptionDlg.h"

#include "core/text/StringTable.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/OptConvPage.h"
#include "dialogs/OptDivePage.h"
#include "dialogs/OptListPage.h"
#include "dialogs/OptMetaCharPage.h"
#include "dialogs/OptStartPage.h"
#include "dialogs/WxText.h"

#include <wx/button.h>

namespace {

enum : int {
    kLeft = 5,
    kTop = 20,
    // The page width with the left margin on both sides: 5 * 2 + 292 = 302 units. The button row
    // below starts at 20 + 134 + 6 = 160.
    kDialogWidth = kLeft * 2 + kOptionPageWidth,
    kButtonRow = kTop + kOptionPageHeight + 6
};

} // namespace

COptionDlg::COptionDlg(wxWindow* parent, COptions& live, IOptionArchives& archives)
    : CTabDlg(parent, wxString::FromUTF8("オプション設定"), kDialogWidth, kButtonRow + 20),
      form_(live, archives) {
    DialogLayout layout(*this);
    layout.Placeholder(OptionForm::idPlaceholder,
                       {kLeft, kTop, kOptionPageWidth, kOptionPageHeight});
    okButton_ = layout.Button(1, {kDialogWidth - 112, kButtonRow, 50, 14}, "OK", true);
    layout.Button(2, {kDialogWidth - 57, kButtonRow, 50, 14}, "ｷｬﾝｾﾙ");
    SetupTabs(OptionForm::idPlaceholder, OptionForm::kTabCount);
    // Comes last: a page put up from here on needs the placeholder, the measured tabs and
    // okButton_.
    form_.Open(*this);
}

IOptionPage& COptionDlg::Page() const {
    // CChildDlg and IOptionPage are separate bases of a page, so the cast has to cross between
    // them at run time. A page must be up.
    return *dynamic_cast<IOptionPage*>(CurrentPage());
}

void COptionDlg::OnConfirm() {
    if (IsModal() && form_.Confirm())
        EndModal(wxID_OK);
}

int COptionDlg::DrawTabText(wxDC& dc, int index, const TabRect& outline) {
    return DrawCaption(dc, FromCp932(LoadStringText(IDS_OPTION_TAB_FIRST + index)), outline);
}

void COptionDlg::ReplacePage(int pageId) {
    CChildDlg* page = nullptr;
    switch (pageId) {
    case OptionForm::idDivePage:
        page = new COptDivePage(this, form_);
        break;
    case OptionForm::idListPage:
        page = new COptListPage(this, form_);
        break;
    case OptionForm::idStartPage:
        page = new COptStartPage(this, form_);
        break;
    case OptionForm::idMetaCharPage:
        page = new COptMetaCharPage(this, form_.Working().metaChars);
        break;
    // An unknown id ends up here too, so page is set on every path.
    case OptionForm::idConvPage:
    default:
        page = new COptConvPage(this, form_);
        break;
    }
    CTabDlg::ReplacePage(page, OptionForm::idPlaceholder);
    // A new child window comes after the buttons in the tab order, so each page is moved in front
    // of OK.
    page->MoveBeforeInTabOrder(okButton_);
}

int COptionDlg::ExchangePage(int save) {
    if (save)
        return Page().StoreOptions() ? 1 : 0;
    Page().LoadOptions();
    return 1;
}
