#include "platform/Reason.h"

#include <utility>

Reason& Reason::Add(int id) {
    pieces_.push_back({id, {}});
    return *this;
}

Reason& Reason::Add(std::string words) {
    pieces_.push_back({0, std::move(words)});
    return *this;
}

Reason& Reason::Add(const Reason& more) {
    std::vector<Piece> added = more.pieces_; // `more` may be this reason
    pieces_.insert(pieces_.end(), added.begin(), added.end());
    return *this;
}
