/*
 * Builds the log as one string, which problem lines reach through AppendLine and then Append.
 */
#include "search/CFindLog.h"

#include "core/text/CDStream.h"
#include "core/text/ReasonText.h"

void CFindLog::Append(const char* text, bool bSpace) {
    if (bSpace)
        strLog += ' ';
    strLog += text;
}

void CFindLog::AppendLine(const char* text, bool bSpace) {
    Append(text, bSpace);
    // The break comes last, so whatever is appended next starts a new line.
    strLog += "\r\n";
}

void CFindLog::LogProblem(const char* path, const Reason& reason) {
    AppendLine(ProblemLine(path, reason).c_str(), true);
}

void CFindLog::Serialize(CDStream& ar) {
    if (ar.IsStoring())
        ar << strLog;
    else
        ar >> strLog;
}
