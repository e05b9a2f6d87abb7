#include "search/DiveWorker.h"

#include "core/match/Matcher.h"
#include "platform/StopToken.h"
#include "search/FindSpec.h"

#include <new>
#include <stdexcept>

namespace {

EncodingCounts CountsSince(const EncodingCounts& before, const EncodingCounts& now) {
    EncodingCounts counts{};
    for (std::size_t i = 0; i < counts.size(); ++i)
        counts[i] = now[i] - before[i];
    return counts;
}

} // namespace

CDiveWorker::CDiveWorker(const CStopToken& stop, const DiveReading& reading)
    : stop_(stop), reading_(reading), collector_(reader_, [&stop] { return stop.Requested(); }) {
    collector_.SetTexts({reading.countLines, reading.lineText, reading.maxLineText});
}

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
    reader_.Decoder().SetPrivateForms(findSpec.PrivateForms());
    return true;
}

CSearchedAhead::Outcome CDiveWorker::Search(CSearchedAhead& ahead) {
    bool collected = false;
    if (!ahead.leftToDive) {
        try {
            collected = Collect(ahead);
        } catch (...) {
            // Whatever went wrong here goes wrong again when the dive searches the document
            // itself, and is reported there.
            collected = false;
        }
    }
    reader_.Close();
    return collected ? CSearchedAhead::Outcome::handOver : CSearchedAhead::Outcome::searchHere;
}

// A document that cannot be opened is left to the dive, which asks the user what to do. So is
// one whose reading failed: the dive's own reading logs it and goes on.
// A document with too many hits to hold until the dive gets there is left to the dive too,
// which hands its hits on in parts.
bool CDiveWorker::Collect(CSearchedAhead& ahead) {
    reader_.File().SetPath(ahead.path);
    if (!reader_.Open(CFile::modeRead | CFile::shareDenyNone) &&
        !reader_.Open(CFile::modeRead | CFile::shareCompat))
        return false;
    EncodingCounts before = reader_.Decoder().Counts();
    collector_.Start(ahead.hits);
    int answer = holder_.Matcher()->SearchDocument(collector_);
    collector_.Finish();
    if (collector_.Full()) {
        ahead.Forget();
        return false;
    }
    if (answer == 0 || !reader_.File().IsOpen() || stop_.Requested())
        return false;
    ahead.encoding = CountsSince(before, reader_.Decoder().Counts());
    if (ahead.hits.fileEntry)
        ahead.file.TakeOver(reader_.File());
    return true;
}
