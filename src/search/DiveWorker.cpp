#include "search/DiveWorker.h"

#include "core/match/Matcher.h"
#include "platform/StopToken.h"
#include "search/FindSpec.h"

#include <algorithm>
#include <new>
#include <stdexcept>

namespace {

bool AddsFileEntry(const CDocumentRecording& recording) {
    return std::any_of(recording.calls.begin(), recording.calls.end(),
                       [](const RecordedCall& call) { return call.kind == RecordedCall::fileHit; });
}

EncodingCounts CountsSince(const EncodingCounts& before, const EncodingCounts& now) {
    EncodingCounts counts{};
    for (std::size_t i = 0; i < counts.size(); ++i)
        counts[i] = now[i] - before[i];
    return counts;
}

} // namespace

CDiveWorker::CDiveWorker(const CStopToken& stop, const DiveReading& reading)
    : stop_(stop), reading_(reading), target_(reader_, stop, reading.maxLineText) {}

bool CDiveWorker::Prepare(FindSpec& findSpec) {
    try {
        if (findSpec.fMetaChars && !findSpec.CompileKeywordInto(expr_))
            return false;
        if (holder_.PrepareMatcher(findSpec, &expr_) == 0)
            return false;
        reader_.AllocateBuffer(reading_.bufSize);
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::invalid_argument&) {
        return false;
    }
    reader_.SetLineOptions(reading_.countLines, reading_.lineText, reading_.maxLineText);
    reader_.Decoder().SetChoice(reading_.encodings);
    reader_.Decoder().SetHitCharacter(reading_.hitCharacter);
    return true;
}

CDocumentRecording::Outcome CDiveWorker::Search(CDocumentRecording& recording) {
    bool recorded = false;
    if (!recording.leftToDive) {
        try {
            recorded = Record(recording);
        } catch (...) {
            // Whatever went wrong here goes wrong again when the dive searches the document
            // itself, and is reported there.
            recorded = false;
        }
    }
    reader_.Close();
    return recorded ? CDocumentRecording::Outcome::replay : CDocumentRecording::Outcome::searchHere;
}

// A document that cannot be opened is left to the dive, which asks the user what to do. So is
// one whose reading failed: the dive's own reading logs it and goes on.
bool CDiveWorker::Record(CDocumentRecording& recording) {
    reader_.File().SetPath(recording.path);
    if (!reader_.Open(CFile::modeRead | CFile::shareDenyNone) &&
        !reader_.Open(CFile::modeRead | CFile::shareCompat))
        return false;
    EncodingCounts before = reader_.Decoder().Counts();
    target_.RecordInto(recording);
    int answer = holder_.Matcher()->SearchDocument(target_);
    if (target_.Full()) {
        recording.Forget();
        return false;
    }
    if (answer == 0 || !reader_.File().IsOpen() || stop_.Requested())
        return false;
    recording.encoding = CountsSince(before, reader_.Decoder().Counts());
    if (AddsFileEntry(recording))
        recording.file.TakeOver(reader_.File());
    return true;
}
