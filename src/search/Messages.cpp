#include "search/Messages.h"

#include "core/text/StringTable.h"
#include "platform/Ports.h"
#include "search/CFindLog.h"
#include "search/DiveEvents.h"
#include "search/ResultSink.h"
#include "settings/Options.h"

int ShowMessage(int id, int type, bool bBeep, bool bShow, bool bLog) {
    const char* text = LoadStringText(id);
    if (bLog) {
        if (IResultSink* results = CurrentResults())
            results->SearchLog().AppendLine(text, true);
        else
            bShow = true; // no list to keep the line: the user must still see it
    }
    if (!bShow)
        return BoxAnswer::Ok;
    if (bBeep)
        MessageBoxPort().Beep();
    return MessageBoxPort().ShowReason(Reason(id), text, type);
}

int BoxMessage(int id, int type) {
    return ShowMessage(id, type, false, true, false);
}

void DiveMessage(int id, int type, bool bBeep, IDiveObserver* observer) {
    if (!observer) {
        ShowMessage(id, type, bBeep, true, false);
        return;
    }
    DiveNotice notice{id, type, bBeep, Options().fNoErrDsp == 0, false};
    if (IResultSink* results = CurrentResults()) {
        results->SearchLog().AppendLine(LoadStringText(id), true);
        notice.logged = true;
    } else {
        notice.show = true; // no list to keep the line: the user must still see it
    }
    observer->OnNotice(notice);
}
