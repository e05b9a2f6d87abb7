/*
 * Joins the pieces of a reason in order: a nonzero id brings its string table text, id 0 the
 * piece's own words.
 */
#include "core/text/ReasonText.h"

#include "core/text/StringTable.h"

std::string ReasonText(const Reason& reason) {
    std::string text;
    for (const Reason::Piece& piece : reason.Pieces())
        text += piece.id != 0 ? LoadStringText(piece.id) : piece.words;
    return text;
}

std::string ProblemLine(const char* path, const Reason& reason) {
    return std::string(path) + " (" + ReasonText(reason) + ")";
}
