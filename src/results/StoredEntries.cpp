#include "results/StoredEntries.h"

#include "core/text/CDStream.h"
#include "files/CDFileExp.h"
#include "results/CListEntryArray.h"

#include <algorithm>
#include <new>

namespace {

// The fewest bytes one stored entry takes: two empty counted strings and six 32-bit values.
constexpr uint64_t kMinStoredEntry = 1 + 16 + 1 + 8;

} // namespace

void StoreEntries(CDStream& ar, const CListEntryArray& array) {
    ar << array.nSize;
    for (int i = 0; i < array.GetSize(); ++i) {
        const ListEntry& entry = array[i];
        entry.pFile->Store(ar);
        ar << *entry.pText << entry.nLineOrOpen << entry.nPosOrRank;
    }
}

void LoadEntries(CDStream& ar, CListEntryArray& array) {
    uint32_t count = 0;
    ar >> count;
    ar.RequireAvailable(count * kMinStoredEntry);
    array.RemoveAll();
    // When the stream's length is unknown (a pipe) the count is only a claim: the block
    // grows with the entries actually read, doubling, so memory follows the bytes present.
    const bool lengthKnown = ar.Remaining() >= 0;
    if (!array.SetSize(lengthKnown ? count : std::min(count, CListEntryArray::kFirstBlock)))
        throw std::bad_alloc();
    CDFileExp record;
    CDString text;
    ListEntry entry{&record, &text, 0, 0};
    for (uint32_t i = 0; i < count; ++i) {
        if (i == array.nSize) {
            auto doubled = static_cast<uint32_t>(std::min<uint64_t>(count, uint64_t{i} * 2));
            if (!array.SetSize(doubled))
                throw std::bad_alloc();
        }
        record.Serialize(ar);
        ar >> text >> entry.nLineOrOpen >> entry.nPosOrRank;
        if (!array.CopyInto(static_cast<int>(i), entry))
            throw std::bad_alloc();
    }
}
