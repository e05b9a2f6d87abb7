// How a message box of the engine's box types (BoxType bits) looks on wx and which answer
// (BoxAnswer) each of its buttons gives.
#pragma once

#include <vector>

struct BoxButton {
    int wxId;   // the wx button id (wxID_OK, wxID_YES, ...)
    int answer; // the BoxAnswer it gives
};

struct BoxStyle {
    std::vector<BoxButton> buttons; // in the order shown
    long iconFlag;                  // wxICON_... (0 for none)
    int escapeAnswer;               // the answer when the box is closed without a button
};

BoxStyle StyleOfBox(int type);
// The answer of a box closed with wx button `wxId`; the escape answer for an unknown id.
int AnswerOfButton(const BoxStyle& style, int wxId);
