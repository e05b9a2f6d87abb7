// The dive's note of the encodings its documents were read in.
#include "search/CDive.h"
#include "search/CFindLog.h"
#include "search/ResultSink.h"

// Written when a document was read in another encoding than Shift-JIS; a dive over a
// Shift-JIS tree keeps the log it always had.
void CDive::LogEncodings() {
    EncodingCounts counts = search.reader.Decoder().Counts();
    for (std::size_t i = 0; i < counts.size(); ++i)
        counts[i] += ahead_.Encodings()[i];
    int shiftJis = counts[static_cast<std::size_t>(DocumentEncoding::ShiftJis)];
    int all = 0;
    for (int count : counts)
        all += count;
    if (all > shiftJis)
        results_->SearchLog().AppendLine(EncodingCountsText(counts).c_str(), true);
}
