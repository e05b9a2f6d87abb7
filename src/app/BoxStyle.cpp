#include "app/BoxStyle.h"

#include "platform/Ports.h"

#include <wx/defs.h>

namespace {

std::vector<BoxButton> ButtonsOf(int buttons) {
    switch (buttons) {
    case BoxType::OkCancel:
        return {{wxID_OK, BoxAnswer::Ok}, {wxID_CANCEL, BoxAnswer::Cancel}};
    case BoxType::AbortRetryIgnore:
        return {{wxID_ABORT, BoxAnswer::Abort},
                {wxID_RETRY, BoxAnswer::Retry},
                {wxID_IGNORE, BoxAnswer::Ignore}};
    case BoxType::YesNoCancel:
        return {
            {wxID_YES, BoxAnswer::Yes}, {wxID_NO, BoxAnswer::No}, {wxID_CANCEL, BoxAnswer::Cancel}};
    case BoxType::YesNo:
        return {{wxID_YES, BoxAnswer::Yes}, {wxID_NO, BoxAnswer::No}};
    case BoxType::RetryCancel:
        return {{wxID_RETRY, BoxAnswer::Retry}, {wxID_CANCEL, BoxAnswer::Cancel}};
    default:
        return {{wxID_OK, BoxAnswer::Ok}};
    }
}

long IconOf(int icon) {
    switch (icon) {
    case BoxType::IconStop:
        return wxICON_ERROR;
    case BoxType::IconQuestion:
        return wxICON_QUESTION;
    case BoxType::IconExclamation:
        return wxICON_WARNING;
    case BoxType::IconInformation:
        return wxICON_INFORMATION;
    default:
        return 0;
    }
}

// A box without Cancel cannot be closed by Esc or the title bar on the platform the program
// was written for, except the single OK box; closing one here gives the last button's answer,
// the one that changes the least (No, Ignore).
int EscapeAnswerOf(const std::vector<BoxButton>& buttons) {
    for (const BoxButton& button : buttons)
        if (button.answer == BoxAnswer::Cancel)
            return BoxAnswer::Cancel;
    return buttons.back().answer;
}

} // namespace

BoxStyle StyleOfBox(int type) {
    BoxStyle style;
    style.buttons = ButtonsOf(type & BoxType::ButtonsMask);
    style.iconFlag = IconOf(type & BoxType::IconMask);
    style.escapeAnswer = EscapeAnswerOf(style.buttons);
    return style;
}

int AnswerOfButton(const BoxStyle& style, int wxId) {
    for (const BoxButton& button : style.buttons)
        if (button.wxId == wxId)
            return button.answer;
    return style.escapeAnswer;
}
