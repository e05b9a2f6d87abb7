// Why something failed or was left out, as the program says it: texts of its string table
// (by id) and the words that are nobody's to translate (the system's or a library's message,
// a path), in the order they are said. Each front end says the ids in its own language; the
// search log says them as the string table does (core/text/ReasonText.h).
#pragma once

#include <string>
#include <vector>

class Reason {
public:
    struct Piece {
        int id = 0;        // a text of the string table; 0 for `words`
        std::string words; // CP932
    };

    Reason() = default;
    explicit Reason(int id) { Add(id); }

    Reason& Add(int id);
    Reason& Add(std::string words);
    Reason& Add(const Reason& more);

    bool IsEmpty() const { return pieces_.empty(); }
    // The id the reason begins with; 0 when it begins with words or is empty.
    int FirstId() const { return pieces_.empty() ? 0 : pieces_.front().id; }
    const std::vector<Piece>& Pieces() const { return pieces_; }

private:
    std::vector<Piece> pieces_;
};
