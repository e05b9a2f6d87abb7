// The message functions through which the program reports to the user: a string-table text
// by its number, shown in a message box, written to the search log of the current result
// list, or both. Types are BoxType bits and answers BoxAnswer values (platform/Ports.h).
#pragma once

class IDiveObserver;

// bLog: the text goes to the current search log as a line of its own, after one space.
// bShow: the box is shown (after the information sound when bBeep) and its answer is
// returned; without it the answer is BoxAnswer::Ok.
int ShowMessage(int id, int type, bool bBeep, bool bShow, bool bLog);
// A box, nothing more.
int BoxMessage(int id, int type);
// During a dive (`observer` is the running dive's) the text goes to the search log and the
// observer is told, to be shown unless the options say file errors are not shown
// (fNoErrDsp); outside a dive it is an ordinary box.
void DiveMessage(int id, int type, bool bBeep, IDiveObserver* observer);
