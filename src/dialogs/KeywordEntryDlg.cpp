/*
 * Two small dialogs, one adding a registered keyword and one changing or deleting it, share a name
 * field, a content field and two action buttons. Each constructor calls Build with its own labels
 * and then UpdateButtons. Both buttons lead to OnButton, which reads the fields and hands them to
 * the subclass's ApplyOk or ApplySecond, where KeywordEntryRules works on the store directly.
 */
#include "dialogs/KeywordEntryDlg.h"

#include "dialogs/DialogLayout.h"
#include "dialogs/WxText.h"
#include "document/MetaStrArray.h"
#include "forms/KeywordEntryRules.h"

#include <wx/button.h>
#include <wx/textctrl.h>

CKeywordEntryDlg::CKeywordEntryDlg(wxWindow* parent, const char* title, CMetaStrArray& store,
                                   int index)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8(title)), store_(store), index_(index) {}

void CKeywordEntryDlg::Build(const char* okLabel, const char* secondLabel) {
    SetClientSize(ConvertDialogToPixels(wxSize(195, 98)));
    DialogLayout layout(*this);
    layout.Label({7, 6, 100, 8}, "ｴﾝﾄﾘｰ名称(\x1E"
                                 "S\x1Fﾓ):");
    name_ = std::make_unique<Cp932Field>(*layout.Edit(idName, {7, 16, 130, 12}));
    layout.Label({7, 33, 100, 8}, "ｷｰﾜｰﾄﾞ内容(\x1E"
                                  "K\x1Fｷ):");
    wxRect px = layout.Pixels({7, 43, 130, 48});
    auto* content = new wxTextCtrl(this, idContent, wxString(), px.GetPosition(), px.GetSize(),
                                   wxTE_MULTILINE | wxTE_WORDWRAP);
    content_ = std::make_unique<Cp932Field>(*content);
    ok_ = layout.Button(1, {144, 6, 44, 14}, okLabel, true);
    layout.Button(2, {144, 23, 44, 14}, "ｷｬﾝｾﾙ");
    second_ = layout.Button(idSecond, {144, 40, 44, 14}, secondLabel);
    // Typing in the name re-evaluates the buttons, since the name decides which actions are
    // allowed; the content has no part in that.
    name_->OnAccepted([this] { UpdateButtons(); });
    content->Bind(wxEVT_CHAR_HOOK, &CKeywordEntryDlg::OnContentKey, this);
    ok_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnButton(false); });
    second_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnButton(true); });
    NameField().SetFocus();
    CentreOnParent();
}

// The result of Read is ignored because the name only sets the button states here; OnButton checks
// it before anything is stored.
CDString CKeywordEntryDlg::TypedName() const {
    CDString name;
    name_->Read(name);
    return name;
}

void CKeywordEntryDlg::OnButton(bool second) {
    CDString name, content;
    if (!name_->Read(name) || !content_->Read(content))
        return;
    // Either action ends the dialog with wxID_OK, so the caller cannot tell an add from an insert,
    // or a change from a deletion, by the result. A refused action leaves the dialog open.
    if (second ? ApplySecond(name, content) : ApplyOk(name, content))
        EndModal(wxID_OK);
}

void CKeywordEntryDlg::OnContentKey(wxKeyEvent& event) {
    int key = event.GetKeyCode();
    // Plain Enter acts as the first button instead of breaking the line. With a modifier held, or
    // for another key, the event is skipped so that the text control handles it.
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !event.HasAnyModifiers())
        OnButton(false);
    else
        event.Skip();
}

CNewKeywordDlg::CNewKeywordDlg(wxWindow* parent, CMetaStrArray& store, int index)
    : CKeywordEntryDlg(parent, "新規ｴﾝﾄﾘｰ", store, index) {
    Build("追加(\x1E"
          "E\x1Fｴ)",
          "挿入(\x1EI\x1Fｿ)");
    UpdateButtons();
}

void CNewKeywordDlg::UpdateButtons() {
    CDString name = TypedName();
    OkButton().Enable(KeywordEntryRules::CanAdd(name));
    SecondButton().Enable(KeywordEntryRules::CanInsert(name, store_));
}

bool CNewKeywordDlg::ApplyOk(const CDString& name, const CDString& content) {
    return KeywordEntryRules::Add(store_, name, content, index_);
}

bool CNewKeywordDlg::ApplySecond(const CDString& name, const CDString& content) {
    return KeywordEntryRules::Insert(store_, name, content, index_);
}

CChangeKeywordDlg::CChangeKeywordDlg(wxWindow* parent, CMetaStrArray& store, int index)
    : CKeywordEntryDlg(parent, "ｴﾝﾄﾘｰ変更", store, index) {
    Build("変更(\x1E"
          "C\x1Fﾍ)",
          "削除(\x1E"
          "D\x1Fｻ)");
    // An index outside the store, such as -1 or 3 with three entries, leaves both fields empty.
    if (index_ >= 0 && index_ < static_cast<int>(store_.entries.size())) {
        name_->Show(store_.entries[index_].name);
        content_->Show(store_.entries[index_].content);
    }
    NameField().SelectAll();
    UpdateButtons();
}

void CChangeKeywordDlg::UpdateButtons() {
    // Only the change button depends on the name; the delete button stays enabled, as ApplySecond
    // uses the index alone.
    OkButton().Enable(KeywordEntryRules::CanChange(TypedName()));
}

bool CChangeKeywordDlg::ApplyOk(const CDString& name, const CDString& content) {
    return KeywordEntryRules::Change(store_, name, content, index_);
}

bool CChangeKeywordDlg::ApplySecond(const CDString&, const CDString&) {
    return KeywordEntryRules::Delete(store_, index_);
}
