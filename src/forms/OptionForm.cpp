/*
 * Runs the option dialog on a working copy: opening fills it from the live record, the pages
 * exchange values with it, and confirming copies it back once the current page has stored.
 */
#include "forms/OptionForm.h"

OptionForm::OptionForm(COptions& live, IOptionArchives& archives)
    : live_(live), archives_(archives), working_(live.GetProfile()), tabs_(idDivePage, kTabCount) {}

void OptionForm::Open(IOptionView& view) {
    view_ = &view;
    working_ = live_;
    tabs_.Follow(0);
    view_->ReplacePage(idDivePage);
    view_->ExchangePage(0);
}

bool OptionForm::Confirm() {
    if (!view_->ExchangePage(1))
        return false;
    live_ = working_;
    return true;
}

ConvPageFields OptionForm::LoadConv() {
    archives_.TakeWorkFolder(working_.strFTWorkPath);
    return ConvFieldsOf(working_, archives_.IsLoaded(COptions::akLha),
                        archives_.IsLoaded(COptions::akZip));
}

bool OptionForm::StoreConv(const ConvPageFields& fields) {
    if (!StoreConvFields(fields, working_))
        return false;
    // Comes after the store, so a folder refused there is not handed over.
    archives_.TakeWorkFolder(working_.strFTWorkPath);
    return true;
}
