#include "search/Messages.h"

#include "core/text/StringTable.h"
#include "platform/Ports.h"
#include "search/CFindLog.h"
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
    return MessageBoxPort().Show(text, type);
}

int BoxMessage(int id, int type) {
    return ShowMessage(id, type, false, true, false);
}

int DiveMessage(int id, int type, bool bBeep, bool diving) {
    bool bShow = !diving || Options().fNoErrDsp == 0;
    return ShowMessage(id, type, bBeep, bShow, diving);
}
