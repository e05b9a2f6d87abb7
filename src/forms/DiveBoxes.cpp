#include "forms/DiveBoxes.h"

#include "core/text/CDString.h"
#include "core/text/StringTable.h"
#include "platform/Ports.h"

ProblemAnswer CDiveBoxes::OnProblem(const DiveProblem& problem) {
    if (!problem.question)
        return ProblemAnswer::skip;
    CDString text = LoadStringText(IDS_FILE_OPEN_ERROR);
    text += problem.path;
    switch (MessageBoxPort().Show(text, BoxType::AbortRetryIgnore | BoxType::IconExclamation)) {
    case BoxAnswer::Retry:
        return ProblemAnswer::retry;
    case BoxAnswer::Ignore:
        return ProblemAnswer::skip;
    default:
        return ProblemAnswer::stop;
    }
}

void CDiveBoxes::OnNotice(const DiveNotice& notice) {
    if (!notice.show)
        return;
    if (notice.beep)
        MessageBoxPort().Beep();
    MessageBoxPort().Show(LoadStringText(notice.id), notice.boxType);
}
