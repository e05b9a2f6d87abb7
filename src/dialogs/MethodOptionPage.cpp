/*
 * Builds the boxes and the text field for one method's matching options and copies values between
 * them and a SearchMethod. The constructor walks MethodFlagFields() once and checks_ keeps that
 * order, so loading and storing pair box i with flag field i. Visibility is settled per page at
 * construction; ShowMethod and ReadMethod ignore it and handle every box.
 */
#include "dialogs/MethodOptionPage.h"

#include "dialogs/DialogLayout.h"
#include "forms/MethodOptionFields.h"

#include <map>
#include <wx/checkbox.h>
#include <wx/textctrl.h>

namespace {

struct FlagPlace {
    DluRect rect;
    const char* label;
};

// Where each check box stands and what it says, by control id.
const std::map<int, FlagPlace>& FlagPlaces() {
    // Some places coincide: 368 and 369 both stand at {6, 50}, 361 and 370 both at {6, 64}, so a
    // page can show at most one of each pair. The lowest box, 379, ends at 92 + 10 = 102, just
    // inside the page height of 104.
    static const std::map<int, FlagPlace> places = {
        {359, {{6, 8, 128, 10}, "大文字・小文字区別しない(\036C\037ｵ)"}},
        {360, {{6, 22, 128, 10}, "全角・半角区別しない(\036B\037ｾ)"}},
        {361, {{6, 64, 128, 10}, "カタカナのゆらぎ(\036K\037ｶ)"}},
        {367, {{6, 36, 128, 10}, "単語の検索(\036W\037ﾀ)"}},
        {362, {{148, 16, 78, 10}, "ｽﾍﾟｰｽ文字(\036S\037ｽ)"}},
        {363, {{148, 64, 78, 10}, "ﾀﾌﾞ(\036T\037ﾀ)"}},
        {364, {{148, 30, 78, 10}, "改行(\036L\037ﾗ)"}},
        {368, {{6, 50, 128, 10}, "ﾉﾝﾌﾞﾚｲｷﾝｸﾞ(\036N\037ﾉ)"}},
        // The Japanese page's folds beyond width and case, below the boxes it shows.
        {369, {{6, 50, 128, 10}, "かな・カナ区別しない(\036H\037ﾋ)"}},
        {370, {{6, 64, 128, 10}, "互換文字区別しない(\036U\037ｺ)"}},
        {378, {{6, 78, 128, 10}, "異体コード区別しない(\036V\037ｲ)"}},
        {379, {{6, 92, 128, 10}, "旧字・新字区別しない(\036J\037ｷ)"}},
    };
    return places;
}

} // namespace

CMethodOptionPage::CMethodOptionPage(wxWindow* parent, int pageId)
    : CChildDlg(parent, pageId, 232, 104) {
    DialogLayout layout(*this);
    layout.Group(wxID_ANY, {142, 2, 88, 78}, "文字の無視");
    for (const MethodFlagField& field : MethodFlagFields()) {
        // at() throws for an id that has no place, so a new flag field needs an entry in
        // FlagPlaces() too.
        const FlagPlace& place = FlagPlaces().at(field.controlId);
        wxCheckBox* check = layout.Check(field.controlId, place.rect, place.label);
        bool shown = field.ShownOn(pageId);
        check->Show(shown);
        check->Enable(shown);
        checks_.push_back(check);
    }
    layout.Label({148, 46, 78, 8}, "その他(\036O\037ﾀ):");
    others_ = std::make_unique<Cp932Field>(*layout.Edit(idOthersField, {148, 57, 76, 12}),
                                           kOthersMaxBytes);
    Show();
}

wxCheckBox& CMethodOptionPage::Check(int controlId) const {
    return *wxStaticCast(FindWindow(controlId), wxCheckBox);
}

void CMethodOptionPage::ShowMethod(const SearchMethod& method) {
    // Any nonzero flag ticks its box, but ReadMethod stores a ticked box as 1, so a 2 would come
    // back as 1.
    for (std::size_t i = 0; i < checks_.size(); ++i)
        checks_[i]->SetValue(method.*MethodFlagFields()[i].flag != 0);
    others_->Show(method.strOthers);
}

bool CMethodOptionPage::ReadMethod(SearchMethod& method) const {
    // The text goes first because it can be refused: on false the flags of `method` are still as
    // they were.
    if (!others_->Read(method.strOthers))
        return false;
    for (std::size_t i = 0; i < checks_.size(); ++i)
        method.*MethodFlagFields()[i].flag = checks_[i]->GetValue() ? 1 : 0;
    return true;
}
