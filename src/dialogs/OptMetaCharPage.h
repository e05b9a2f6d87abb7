// Page 207 "正規表現" of the option settings dialog: the metacharacter page over the
// working copy's metacharacter set.
#pragma once

#include "dialogs/MetaCharPage.h"
#include "dialogs/OptionPage.h"

class COptMetaCharPage : public CMetaCharPage, public IOptionPage {
public:
    COptMetaCharPage(wxWindow* parent, CMetaCharSet& working) : CMetaCharPage(parent, working) {}

    void LoadOptions() override { Load(); }
    bool StoreOptions() override { return Save(); }
};
