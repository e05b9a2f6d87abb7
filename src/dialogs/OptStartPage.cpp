/*
 * Edits the start options through a check box, an editor path field limited to
 * kOptionPathMaxBytes, and an embedded list of strings. Loading spreads one StartPageFields record
 * over the three; storing fills a fresh record and hands it to the form only after the editor
 * field could be read. The browse button changes just the editor field, so its choice reaches the
 * form with the next store.
 */
#include "dialogs/OptStartPage.h"

#include "core/text/StringTable.h"
#include "dialogs/DialogLayout.h"
#include "dialogs/ExecutableChooser.h"
#include "dialogs/FieldText.h"
#include "dialogs/MethodEntryPage.h"
#include "dialogs/WxText.h"
#include "forms/OptionForm.h"
#include "platform/PathRules.h"
#include "platform/Ports.h"
#include "search/Messages.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/textctrl.h>

namespace {

// The entry list's group is captioned with the page's own tab caption.
enum : int {
    idEntryPlaceholder = 483,
    // Tab captions are consecutive string ids in tab order, so the distance from the dive page
    // picks this page's caption: page 206 less page 204 gives the first id plus 2.
    kOwnTabCaption = IDS_OPTION_TAB_FIRST + (int{OptionForm::idStartPage} - OptionForm::idDivePage),
};

} // namespace

COptStartPage::COptStartPage(wxWindow* parent, OptionForm& form)
    : COptionPage(parent, OptionForm::idStartPage, form) {
    DialogLayout layout(*this);
    layout.Check(idDefTagAuto, {10, 4, 200, 10},
                 "終了状態の自動読込み(\x1E"
                 "A\x1Fｼ)");
    layout.Group(wxID_ANY, {5, 18, 282, 112}, "タグジャンプ設定");
    layout.Label({15, 32, 100, 8}, "起動エディタ(\x1E"
                                   "E\x1Fｴ)");
    editor_ = std::make_unique<Cp932Field>(*layout.Edit(idEditor, {15, 43, 200, 12}),
                                           kOptionPathMaxBytes);
    layout.Button(idBrowse, {220, 42, 50, 14}, "参照(\x1ES\x1Fｻ)");
    layout.Placeholder(idEntryPlaceholder, {15, 67, 240, 36});
    layout.Label({15, 106, 266, 20},
                 "　ｴﾃﾞｨﾀの起動時の自動ｼﾞｬﾝﾌﾟﾊﾟﾗﾒｰﾀを、ｴﾝﾄﾘｰする事により直接ﾀｸﾞｼﾞｬﾝﾌﾟできます。");
    // The list page is laid over the placeholder by its id, so the placeholder has to exist by
    // now.
    exeParams_ = std::make_unique<CStringEntryPage>(*this, idEntryPlaceholder,
                                                    FromCp932(LoadStringText(kOwnTabCaption)));
    // Sets the order of the Tab key: the embedded list follows the browse button.
    exeParams_->Page().MoveAfterInTabOrder(FindWindow(idBrowse));
    Bind(wxEVT_BUTTON, &COptStartPage::OnBrowse, this, idBrowse);
    Show();
}

void COptStartPage::LoadOptions() {
    StartPageFields fields = form_.StartFields();
    exeParams_->Load(fields.exeParams);
    CheckOf(idDefTagAuto).SetValue(fields.defTagAuto);
    editor_->Show(fields.editor);
}

bool COptStartPage::StoreOptions() {
    StartPageFields fields;
    // The one step here that can fail comes first; leaving now keeps the form's working copy as it
    // was.
    if (!editor_->Read(fields.editor))
        return false;
    fields.defTagAuto = CheckOf(idDefTagAuto).GetValue();
    fields.exeParams = exeParams_->Names();
    form_.StoreStart(fields);
    return true;
}

// A chosen file whose name has no CP932 form cannot be an editor the program starts.
void COptStartPage::OnBrowse(wxCommandEvent&) {
    // The variable goes in with the field's present text and comes back with the chosen file.
    wxString path = Editor().GetValue();
    if (!ChooseExecutable(this, path))
        return;
    std::string program;
    // The name is converted before the field is touched, so a failure leaves the old editor path
    // standing.
    if (!DiskPathToProgram(path.utf8_str(), program)) {
        ReportNoCp932Form();
        return;
    }
    editor_->Show(program.c_str());
}
