#include "core/match/PieceEndBytes.h"

#include "core/keyword/KeyPiece.h"
#include "core/match/MatchRules.h"

#include <vector>

namespace {

// The backward walk over the tail: reach[d][unit + 1] says that the comparison can be
// about to compare `unit` with the byte d places before the candidate's last byte.
class CEndByteWalk {
public:
    CEndByteWalk(const CKeyPiece& piece, const MatchRules& rules, const ByteSet& canEnd)
        : piece_(piece), rules_(rules), canEnd_(canEnd),
          reach_(PieceEndBytes::kWindow + 2,
                 std::vector<char>(static_cast<std::size_t>(piece.nUnits) + 1, 0)) {}

    PieceEndBytes Run() {
        sets_.known = PieceEndBytes::kWindow;
        Reach(0, piece_.nUnits - 1);
        for (int d = 0; d < sets_.known; ++d) {
            for (int unit = piece_.nUnits - 1; unit >= -1; --unit) {
                if (!reach_[static_cast<std::size_t>(d)][static_cast<std::size_t>(unit + 1)])
                    continue;
                if (unit <= piece_.nLastWild) { // past the tail: anything from here on
                    sets_.known = d;
                    break;
                }
                FollowUnit(d, unit);
            }
        }
        return sets_;
    }

private:
    void FollowUnit(int d, int unit) {
        int rows = rules_.fCharUnits ? 4 : rules_.fNoCase ? 2 : 1;
        for (int row = 0; row < rows; ++row)
            TakeForm(d, piece_.FormRow(row)[unit], unit - 1);
        for (const KeyFoldForm* f = piece_.FoldFormsBegin(unit); f != piece_.FoldFormsEnd(unit);
             ++f)
            TakeForm(d, f->form, unit - f->nUnits);
        if (piece_.pMarks[static_cast<std::size_t>(unit)] == markNewLine) {
            TakeByte(d, 0x0A, unit - 1);
            TakePair(d, 0x0A << 8 | 0x0D, unit - 1);
        }
        // Ignorable bytes leave the unit where it is.
        for (int byte = 0; byte < 256; ++byte) {
            if (rules_.skip[byte] & MatchRules::skipByte)
                TakeByte(d, static_cast<unsigned int>(byte), unit);
        }
        for (uint16_t pair : rules_.skipPairs)
            TakePair(d, pair, unit);
    }

    void TakeForm(int d, unsigned int form, int next) {
        if (form > 0xFF)
            TakePair(d, form, next);
        else if (form != 0)
            TakeByte(d, form, next);
    }

    // `byte` stands d places back; the comparison goes on with `next` one place further.
    void TakeByte(int d, unsigned int byte, int next) {
        if (d == 0 && !canEnd_.Has(static_cast<unsigned char>(byte)))
            return;
        sets_.at[d].Add(static_cast<unsigned char>(byte));
        Reach(d + 1, next);
    }

    // Two bytes read little-endian (the first byte low): the second stands d places back.
    void TakePair(int d, unsigned int pair, int next) {
        unsigned char second = static_cast<unsigned char>(pair >> 8);
        if (d == 0 && !canEnd_.Has(second))
            return;
        sets_.at[d].Add(second);
        if (d + 1 < PieceEndBytes::kWindow)
            sets_.at[d + 1].Add(static_cast<unsigned char>(pair & 0xFF));
        Reach(d + 2, next);
    }

    void Reach(int d, int unit) {
        if (d < PieceEndBytes::kWindow)
            reach_[static_cast<std::size_t>(d)][static_cast<std::size_t>(unit + 1)] = 1;
    }

    const CKeyPiece& piece_;
    const MatchRules& rules_;
    const ByteSet& canEnd_;
    std::vector<std::vector<char>> reach_;
    PieceEndBytes sets_;
};

} // namespace

bool PieceEndBytes::Possible() const {
    for (int d = 0; d < known; ++d) {
        if (at[d].Empty())
            return false;
    }
    return true;
}

PieceEndBytes CollectEndBytes(const CKeyPiece& piece, const MatchRules& rules,
                              const ByteSet& canEnd) {
    return CEndByteWalk(piece, rules, canEnd).Run();
}
