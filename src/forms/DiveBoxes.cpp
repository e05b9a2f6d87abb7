/*
 * Turns each dive event into calls on the message box, status pane and main window ports. The
 * class keeps no state between events, so what the user sees depends only on the event passed in.
 */
#include "forms/DiveBoxes.h"

#include "core/text/CDString.h"
#include "core/text/StringTable.h"
#include "platform/Ports.h"

ProblemAnswer CDiveBoxes::OnProblem(const DiveProblem& problem) {
    // Without a question no box appears, and the answer is the same as for Ignore.
    if (!problem.question)
        return ProblemAnswer::skip;
    CDString text = LoadStringText(IDS_FILE_OPEN_ERROR);
    text += problem.path;
    switch (MessageBoxPort().Show(text, BoxType::AbortRetryIgnore | BoxType::IconExclamation)) {
    case BoxAnswer::Retry:
        return ProblemAnswer::retry;
    case BoxAnswer::Ignore:
        return ProblemAnswer::skip;
    // Abort lands here, as does any answer other than Retry or Ignore.
    default:
        return ProblemAnswer::stop;
    }
}

namespace {

enum Pane : int { paneStatus = 0, paneKeyword = 5 };

} // namespace

void CDiveBoxes::OnProgress(const DiveProgress& progress) {
    switch (progress.kind) {
    case DiveProgress::Kind::started:
        Panes().SetPaneText("", paneStatus);
        Panes().SetPaneText(progress.text, paneKeyword);
        return;
    case DiveProgress::Kind::folder:
    case DiveProgress::Kind::document:
        Panes().SetPaneText(progress.text, paneStatus);
        return;
    case DiveProgress::Kind::ended:
        Panes().SetPaneText(progress.text, paneStatus);
        if (progress.beep)
            MessageBoxPort().Beep();
        if (progress.toTop)
            DiveWindow().ActivateMainWindow();
        // Runs at every end, whatever beep and toTop say.
        DiveWindow().UpdateResultList();
        return;
    }
}

void CDiveBoxes::OnNotice(const DiveNotice& notice) {
    // A hidden notice is dropped whole, so its beep flag has no effect.
    if (!notice.show)
        return;
    if (notice.beep)
        MessageBoxPort().Beep();
    MessageBoxPort().Show(LoadStringText(notice.id), notice.boxType);
}
