/*
 * Puts the field texts into shown_ and validates them there, so refused texts stay in the page's
 * copy while working_ keeps its last accepted set.
 */
#include "forms/MetaCharForm.h"

#include "core/text/StringTable.h"
#include "platform/Ports.h"
#include "search/Messages.h"

int MetaCharForm::Store(const Texts& texts) {
    for (int role = 0; role < CMetaCharSet::nMetaChars; ++role)
        shown_.SetText(role, texts[role]);
    int fault = shown_.Validate();
    if (fault == 0) {
        working_ = shown_;
        return 0;
    }
    BoxMessage(IDS_ENTER_CHARACTER, BoxType::Ok | BoxType::IconInformation);
    // Faults count from 1: a fault of 1 gives 387, the field of role 0.
    return idFirstField - 1 + fault;
}
