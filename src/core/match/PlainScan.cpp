/*
 * Searches one document for a single literal piece, block by block. The candidate filter proposes
 * places where the piece may end, the comparer checks each one backwards, and the outcome together
 * with the shift table decides where the scan resumes. Hits go straight to the target, the file
 * entry before the first line entry.
 */
#include "core/match/DocumentScan.h"

namespace {

class CPlainScan {
public:
    CPlainScan(IScanTarget& target, const CKeyPiece& piece, const CCandidateFilter& filter,
               const CShiftTable& shift, const MatchRules& rules)
        : target_(target), piece_(piece), filter_(filter), shift_(shift),
          blocks_(target, rules.fJapanese, rules.fWord), comparer_(rules) {
        comparer_.SetView(blocks_.View());
    }

    int Run() {
        target_.CommitPending(0);
        for (;;) {
            int state = blocks_.Next();
            if (state == 0)
                return 1;
            // A negative state and a stopped block scan both answer 0, which ends the dive; a
            // plain end of document answers 1.
            if (state < 0 || !ScanBlock()) {
                target_.CommitPending(0);
                return 0;
            }
        }
    }

private:
    bool ScanBlock() {
        const unsigned char* buf = blocks_.View().buf;
        int limit = blocks_.Limit();
        int pos = blocks_.Begin();
        FilterCursor cursor;
        while ((pos = filter_.Next(buf, pos, limit, cursor)) < limit) {
            CompareResult result = comparer_.Compare(piece_, pos, 0, true);
            if (result.outcome == coFound && !ReportHit(result.pos, result.len))
                return false;
            pos = NextPlaceAfter(result, pos, shift_, buf);
        }
        return true;
    }

    bool ReportHit(int start, int length) {
        if (target_.CheckCancel())
            return false;
        // Added with the first hit, so a document without hits gets no file entry.
        if (!fileAdded_) {
            if (!target_.AddFileHit(amShow))
                return false;
            fileAdded_ = true;
        }
        const CBlockView& view = blocks_.View();
        // Must precede AddLineHit, because the length applies to the next line added.
        target_.NoteHitLength(length);
        return target_.AddLineHit(view.blockPos + start, view.buf + start, amShow);
    }

    IScanTarget& target_;
    const CKeyPiece& piece_;
    const CCandidateFilter& filter_;
    const CShiftTable& shift_;
    CBlockReader blocks_;
    CPieceComparer comparer_;
    bool fileAdded_ = false;
};

} // namespace

int SearchPlainDocument(IScanTarget& target, const CKeyPiece& piece, const CCandidateFilter& filter,
                        const CShiftTable& shift, const MatchRules& rules) {
    return CPlainScan(target, piece, filter, shift, rules).Run();
}
