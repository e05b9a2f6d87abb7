#include "core/keyword/OuterExpr.h"
#include "core/match/DocumentScan.h"

namespace {

// How the expression's protocol ended at one place.
enum PlaceOutcome {
    poMoveOn, // every operand was tried here
    poNoHit,  // the document cannot satisfy the expression
    poStop,   // cancelled, or the result list refused an entry
};

class CExpressionScan {
public:
    CExpressionScan(IScanTarget& target, COuterExpr& expr, HeldPlaces& held,
                    const CCandidateFilter& filter, const CShiftTable& shift,
                    const MatchRules& rules)
        : target_(target), expr_(expr), held_(held), filter_(filter), shift_(shift), rules_(rules),
          blocks_(target, rules.fJapanese, rules.fWord), comparer_(rules) {
        comparer_.SetView(blocks_.View());
    }

    int Run() {
        target_.CommitPending(0);
        expr_.ResetValues();
        held_.clear();
        if (!target_.AddFileHit(amHold))
            return 0;
        for (;;) {
            int state = expr_.CurrentPiece() ? blocks_.Next() : 0;
            if (state == 0)
                return Finish();
            PlaceOutcome outcome = state < 0 ? poStop : ScanBlock();
            if (outcome == poStop) {
                target_.CommitPending(0);
                return 0;
            }
            if (outcome == poNoHit) {
                target_.CommitPending(0);
                return 1;
            }
        }
    }

private:
    int Finish() {
        expr_.FinishDocument();
        return target_.CommitPending(expr_.Evaluate()) ? 1 : 0;
    }

    PlaceOutcome ScanBlock() {
        const unsigned char* buf = blocks_.View().buf;
        int limit = blocks_.Limit();
        int pos = blocks_.Begin();
        FilterCursor cursor;
        while ((pos = filter_.Next(buf, pos, limit, cursor)) < limit) {
            PlaceOutcome outcome = TryPlace(pos);
            if (outcome != poMoveOn)
                return outcome;
        }
        return poMoveOn;
    }

    // Lets the expression name piece after piece at the candidate end `end` until every
    // operand has been tried there; `end` then becomes the next place to look at.
    PlaceOutcome TryPlace(int& end) {
        int matched = 0;
        for (;;) {
            const CKeyPiece* piece = expr_.CurrentPiece();
            if (piece == nullptr) { // an operand without pieces has nothing to find here
                expr_.NextOperandPiece();
                ++end;
                return poMoveOn;
            }
            CompareResult result = comparer_.Compare(*piece, end, matched, PieceBeginsOperand());
            if (result.outcome == coFound && target_.CheckCancel())
                return poStop;
            int length = result.outcome == coFound ? result.len : matched;
            int answer = Report(result, end, length);
            if (answer < 0)
                return poStop;
            switch (answer) {
            case raPreviousPiece:
                matched = length;
                break;
            case raPreviousOperand:
                matched = 0;
                break;
            case raAllTried:
                expr_.NextOperandPiece();
                end = NextPlaceAfter(result, end, shift_, blocks_.View().buf);
                return poMoveOn;
            default:
                return poNoHit;
            }
        }
    }

    // Tells the expression how the comparison came out and records or withdraws lines as
    // it answers. Answers what the expression asks next, -1 when the result list refused the
    // line. `length`: the part found so far, in and out.
    int Report(const CompareResult& result, int end, int& length) {
        int kind = result.outcome == coFound    ? prFound
                   : result.outcome == coRanOut ? prRanOut
                                                : prNotFound;
        // A satisfied operand is recorded where its found part begins.
        int place = kind == prFound ? result.pos : std::min(end - length + 1, end);
        int operand = expr_.CurrentOperand();
        int operandValue = evUndecided;
        int exprValue = evUndecided;
        int answer = expr_.ReportPiece(kind, length, operandValue, exprValue);
        if (expr_.Refuted())
            WithdrawPlacesBefore(operand, blocks_.View().blockPos + result.pos);
        if (operandValue == evTrue && !RecordLine(place, end, operand))
            return -1;
        return answer;
    }

    // A line of an operand with an exclusion stays withdrawable until the end of the
    // document: what follows the match may still refute it.
    bool RecordLine(int place, int end, int operand) {
        const CBlockView& view = blocks_.View();
        int64_t hitPos = view.blockPos + place;
        target_.NoteHitLength(end - place + 1);
        if (!target_.AddLineHit(hitPos, view.buf + place, amHold))
            return false;
        if (expr_.nodes[static_cast<std::size_t>(operand)].pInner->HasExclusion())
            held_.push_back({view.blockPos + end + 1, hitPos, operand});
        return true;
    }

    // An excluded part beginning at `start` refutes every place of the operand whose match
    // ended just before it; only the lines those places held are taken back.
    void WithdrawPlacesBefore(int operand, int64_t start) {
        for (std::size_t i = 0; i < held_.size();) {
            if (held_[i].operand != operand || held_[i].follower != start) {
                ++i;
                continue;
            }
            expr_.UnmarkFound(operand);
            target_.ReleaseHeldLine(held_[i].hitPos);
            held_[i] = held_.back();
            held_.pop_back();
        }
    }

    // With word search a piece must begin a word only when nothing of its operand can
    // stand before it; inside an operand the pieces follow each other within one word.
    bool PieceBeginsOperand() const {
        if (!rules_.fWord)
            return true;
        const CExprNode& node = expr_.nodes[static_cast<std::size_t>(expr_.CurrentOperand())];
        const CInnerExpr* inner = node.pInner.get();
        for (int i = 0; i < inner->nCursor; ++i) {
            if (CKeywordExpr::IsValueToken(inner->strTokens[static_cast<std::size_t>(i)]))
                return false;
        }
        return true;
    }

    IScanTarget& target_;
    COuterExpr& expr_;
    HeldPlaces& held_;
    const CCandidateFilter& filter_;
    const CShiftTable& shift_;
    const MatchRules& rules_;
    CBlockReader blocks_;
    CPieceComparer comparer_;
};

} // namespace

int SearchExpressionDocument(IScanTarget& target, COuterExpr& expr, HeldPlaces& held,
                             const CCandidateFilter& filter, const CShiftTable& shift,
                             const MatchRules& rules) {
    return CExpressionScan(target, expr, held, filter, shift, rules).Run();
}
