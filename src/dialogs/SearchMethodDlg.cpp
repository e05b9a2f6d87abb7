/*
 * Connects the search method form to its windows: the form holds the working state, while this
 * class builds the controls and serves the form as its view. A tab click goes to form_.SelectTab,
 * and the form reaches the pages through the ISearchMethodView overrides. The option page is
 * replaced as a whole, whereas the entry list page is built once and stays.
 */
#include "dialogs/SearchMethodDlg.h"

#include "core/text/StringTable.h"
#include "dialogs/ChildDlg.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/EntryNameDlg.h"
#include "dialogs/MethodEntryPage.h"
#include "dialogs/MethodOptionPage.h"
#include "dialogs/WxText.h"
#include "forms/MethodTabMark.h"

#include <wx/button.h>
#include <wx/dc.h>

CSearchMethodDlg::CSearchMethodDlg(wxWindow* parent, CSearchMethodList& live, CProfileFile& profile)
    : CTabDlg(parent, wxString::FromUTF8("検索手法設定"), 260, 214), form_(live, profile) {
    // Open receives this dialog as its view, so the tabs, entryPage_ and okButton_ that the
    // overrides use must be in place by then.
    Build();
    form_.Open(*this);
}

void CSearchMethodDlg::Build() {
    DialogLayout layout(*this);
    layout.Group(wxID_ANY, {6, 4, 248, 184}, "ｴﾝﾄﾘｰの設定");
    layout.Placeholder(SearchMethodForm::idEntryPlaceholder, {10, 14, 240, 36});
    layout.Placeholder(SearchMethodForm::idOptionPlaceholder, {12, 72, 236, 108});
    okButton_ = layout.Button(1, {146, 194, 50, 14}, "OK", true);
    layout.Button(2, {202, 194, 50, 14}, "ｷｬﾝｾﾙ");
    // SetupTabs finds its placeholder by id and clears the current page, so it comes after the
    // placeholders and before the first option page.
    SetupTabs(SearchMethodForm::idOptionPlaceholder, 2);
    entryPage_ = new CMethodEntryPage(this, form_);
    if (!entryPage_->CreateOver(SearchMethodForm::idEntryPlaceholder))
        wxFAIL_MSG("dialog 214 has no placeholder for its entry list page");
    entryPage_->SetGroupCaption(FromCp932(LoadStringText(IDS_ENTRY_NAME_GROUP)));
    entryPage_->MoveBeforeInTabOrder(okButton_);
}

CMethodOptionPage& CSearchMethodDlg::OptionPage() const {
    // The cast relies on ReplaceOptionPage being where this class sets the current page; until its
    // first call there is no page to refer to.
    return *static_cast<CMethodOptionPage*>(CurrentPage());
}

void CSearchMethodDlg::OnConfirm() {
    // IsModal is tested first so that a repeated OK, arriving after the dialog has ended, does not
    // confirm the form again.
    if (IsModal() && form_.Confirm())
        EndModal(wxID_OK);
}

// A circle before the caption, filled on the active tab.
int CSearchMethodDlg::DrawTabText(wxDC& dc, int index, const TabRect& outline) {
    // The captions need consecutive string ids: tab 1 takes IDS_METHOD_TAB_FIRST + 1.
    wxString caption = FromCp932(LoadStringText(IDS_METHOD_TAB_FIRST + index));
    int width = DrawCaption(dc, caption, outline);
    if (width == 0)
        return 0;
    const TabGeometry& tabs = Geometry();
    MethodTabMark mark =
        MethodTabMarkFor(tabs.CaptionLeft(outline, width), tabs.CaptionTop(outline),
                         tabs.TabHeight(), index == ActiveTab());
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawEllipse(ToWx(mark.circle));
    // An empty dot rectangle leaves the circle hollow.
    if (mark.dot.right > mark.dot.left) {
        dc.SetBrush(*wxBLACK_BRUSH);
        dc.DrawEllipse(ToWx(mark.dot));
    }
    return width;
}

void CSearchMethodDlg::ReplaceOptionPage(int pageId) {
    ReplacePage(new CMethodOptionPage(this, pageId), SearchMethodForm::idOptionPlaceholder);
    // A new window joins the tab order at the end, behind the buttons; without this move the
    // keyboard would reach OK before the options.
    CurrentPage()->MoveBeforeInTabOrder(okButton_);
}

void CSearchMethodDlg::ShowMethod(const SearchMethod& method) {
    OptionPage().ShowMethod(method);
}

bool CSearchMethodDlg::ReadMethod(SearchMethod& method) {
    return OptionPage().ReadMethod(method);
}

void CSearchMethodDlg::ShowEntries(const MethodEntryList& entries) {
    entryPage_->ShowEntries(entries);
}

bool CSearchMethodDlg::RunNewEntry(EntryNames& names, int& index) {
    return RunNewEntryDlg(this, names, index);
}

bool CSearchMethodDlg::RunChangeEntry(EntryNames& names, int& index, bool keepOne) {
    return RunChangeEntryDlg(this, names, index, keepOne);
}
