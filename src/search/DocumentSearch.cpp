#include "search/DocumentSearch.h"

#include "core/match/Matcher.h"
#include "core/text/ReasonText.h"
#include "core/text/StringTable.h"
#include "files/archives/MemberImage.h"
#include "search/CFindLog.h"
#include "search/DiveContext.h"
#include "search/DiveEvents.h"
#include "search/FindSpec.h"
#include "search/HitCharacter.h"
#include "settings/Options.h"

CDocumentSearch::CDocumentSearch(std::function<int()> readBlock, CHitCollector::StopCheck stopCheck,
                                 std::function<bool(const DocumentHits&)> handOver)
    : handOver_(std::move(handOver)),
      collector_(reader, std::move(readBlock), std::move(stopCheck)) {
    // A document with very many hits is handed on in parts as it is searched.
    collector_.SetPartTaker([this](DocumentHits& part) { return handOver_(part); });
}

void CDocumentSearch::StartRun(const FindSpec& findSpec, const DiveContext& context, CFindLog& log,
                               bool lineBytes, CMatcher& matcher) {
    context_ = &context;
    log_ = &log;
    matcher_ = &matcher;
    const COptions& options = context.options;
    bool countLines = findSpec.fCountLines == 1;
    bool lineText = findSpec.fLineText != 0;
    reader.SetLineOptions(countLines, lineText, options.iMaxLineText);
    collector_.SetTexts({countLines, lineText, options.iMaxLineText, lineBytes});
    reader.Decoder().SetChoice(static_cast<EncodingChoice>(options.optEncoding));
    reader.Decoder().SetHitCharacter(HitCharacter(matcher));
    reader.Decoder().SetPrivateForms(findSpec.PrivateForms());
}

DocumentHits& CDocumentSearch::Start() {
    collector_.Start(hits_);
    return hits_;
}

bool CDocumentSearch::Search(const char* name, int image) {
    switch (OpenForSearch(name, image)) {
    case openDone: {
        bool go = SearchOpenDocument();
        CloseFile();
        return go;
    }
    case openStop:
        return false;
    default:
        hits_.outcome = DocumentHits::Outcome::skipped;
        return HandOn();
    }
}

// The matcher answers 0 when the dive was stopped, when a part of the document's hits was
// refused and when the reading failed (the reader then closed the document).
bool CDocumentSearch::SearchOpenDocument() {
    hits_.descriptor = File().Descriptor();
    int answer = matcher_->SearchDocument(collector_);
    collector_.Finish();
    if (collector_.Refused())
        return false;
    bool readFailed = answer == 0 && !File().IsOpen();
    if (readFailed) {
        hits_.outcome = DocumentHits::Outcome::unreadable;
        hits_.descriptor = -1;
        hits_.reason = Reason(IDS_READ_ERROR);
        hits_.reason.Add(reader.LastError().CauseTextId());
    } else if (answer == 0) {
        hits_.outcome = DocumentHits::Outcome::stopped;
    }
    if (!HandOn())
        return false;
    if (!readFailed)
        return answer != 0;
    // One document that cannot be read must not hide the ones after it.
    LogReadError(hits_.reason);
    return true;
}

// The reader closes a document whose reading failed; the document is left out, and the log
// tells which one and why.
void CDocumentSearch::LogReadError(const Reason& reason) {
    ++readErrors;
    log_->LogProblem(File().path, reason);
    context_->observer.OnProblem({DiveProblem::Kind::readFailed, File().path, reason, false});
}

// A member read into memory is read through a descriptor of its own, a file from its path.
bool CDocumentSearch::OpenDocument(int image) {
    if (image >= 0)
        return reader.OpenDescriptor(ReopenImage(image));
    return reader.Open(CFile::modeRead | CFile::shareDenyNone) ||
           reader.Open(CFile::modeRead | CFile::shareCompat);
}

int CDocumentSearch::OpenForSearch(const char* name, int image) {
    File().SetPath(name);
    for (;;) {
        if (OpenDocument(image))
            return openDone;
        DiveProblem problem{DiveProblem::Kind::openFailed, name, Reason(IDS_FILE_OPEN_ERROR_LOG),
                            !context_->options.fNoErrDsp};
        ProblemAnswer answer = context_->observer.OnProblem(problem);
        if (problem.question && answer == ProblemAnswer::retry)
            continue;
        CDString line = name;
        line += ' ';
        line += ReasonText(problem.reason).c_str();
        log_->AppendLine(line, true);
        return problem.question && answer == ProblemAnswer::stop ? openStop : openSkip;
    }
}
