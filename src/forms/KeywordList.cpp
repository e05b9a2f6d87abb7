/*
 * Keeps a selection index over a store owned elsewhere, so Attach must come before the calls that
 * use the store, and Select again after entries are removed from outside.
 */
#include "forms/KeywordList.h"

#include "document/MetaStrArray.h"

#include <algorithm>
#include <utility>

void KeywordList::Attach(CMetaStrArray& store, int selected) {
    store_ = &store;
    Select(selected);
}

void KeywordList::Select(int index) {
    // The lower bound is applied first: for an empty store, max(-1, 0) is 0 and min(0, -1) gives
    // -1, no selection. The other order would give 0.
    selected_ = std::min(std::max(index, 0), Count() - 1);
}

int KeywordList::Count() const {
    return static_cast<int>(store_->entries.size());
}

std::vector<CDString> KeywordList::Lines() const {
    std::vector<CDString> lines;
    for (const CMetaStrEntry& entry : store_->entries) {
        CDString line = entry.name;
        line += " = ";
        line += entry.content;
        lines.push_back(line);
    }
    return lines;
}

bool KeywordList::CanChange() const {
    return selected_ >= 0;
}

bool KeywordList::CanMoveUp() const {
    return selected_ > 0;
}

bool KeywordList::CanMoveDown() const {
    return selected_ >= 0 && selected_ < Count() - 1;
}

void KeywordList::MoveUp() {
    if (CanMoveUp())
        Swap(selected_ - 1);
}

void KeywordList::MoveDown() {
    if (CanMoveDown())
        Swap(selected_ + 1);
}

void KeywordList::Swap(int other) {
    std::swap(store_->entries[selected_], store_->entries[other]);
    selected_ = other;
}
