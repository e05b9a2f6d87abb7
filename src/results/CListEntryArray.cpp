#include "results/CListEntryArray.h"

#include "platform/PathRules.h"

#include <cstdlib>
#include <memory>
#include <new>

CListEntryArray::~CListEntryArray() {
    RemoveAll();
}

bool CListEntryArray::SetSize(uint32_t n) {
    if (nMaxSize >= n) {
        nSize = n;
        return true;
    }
    if (n >= kFirstBlock && n > UINT32_MAX - kSpare)
        return false;
    uint32_t target = n < kFirstBlock ? kFirstBlock : n + kSpare;
    void* block = std::realloc(pEntries, static_cast<size_t>(target) * sizeof(ListEntry));
    if (!block)
        return false;
    pEntries = static_cast<ListEntry*>(block);
    if (!ConstructElements(target))
        return false;
    nSize = n;
    return true;
}

// The elements of one growth share one block of texts, so that an element costs no
// allocation of its own. A text gets its bytes when it is first filled, exactly as many as it
// needs; a line text refilled later reuses them when it fits. An element whose text cannot be
// made is left out of the constructed part (nMaxSize stops before it), so it is never used
// half made.
bool CListEntryArray::ConstructElements(uint32_t target) {
    std::size_t count = target - nMaxSize;
    std::unique_ptr<CDString[]> texts(new (std::nothrow) CDString[count]);
    if (!texts)
        return false;
    try {
        textBlocks_.reserve(textBlocks_.size() + 1);
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (std::size_t k = 0; k < count; ++k)
        pEntries[nMaxSize++] = ListEntry{records_.Blank(), &texts[k], 0, 0};
    textBlocks_.push_back(std::move(texts));
    return true;
}

void CListEntryArray::RemoveAll() {
    records_.Clear();
    textBlocks_.clear();
    std::free(pEntries);
    pEntries = nullptr;
    nMaxSize = 0;
    nSize = 0;
    nSortMode = smNone;
    nDigitWidth = 0;
}

bool CListEntryArray::CopyInto(int i, const ListEntry& entry) {
    ListEntry& target = pEntries[i];
    const CDFileExp* before = i > 0 ? pEntries[i - 1].pFile : nullptr;
    if (!records_.Assign(target.pFile, *entry.pFile, before))
        return false;
    *target.pText = *entry.pText;
    target.nLineOrOpen = entry.nLineOrOpen;
    target.nPosOrRank = entry.nPosOrRank;
    return true;
}

bool CListEntryArray::Append(const ListEntry& entry) {
    uint32_t last = nSize;
    if (!SetSize(last + 1))
        return false;
    if (CopyInto(static_cast<int>(last), entry))
        return true;
    nSize = last;
    return false;
}

FileKind CListEntryArray::GetKind(int i) const {
    const CDFileExp* file = pEntries[i].pFile;
    return file ? file->GetKind() : kindNone;
}

bool CListEntryArray::IsLine(int i) const {
    const CDFileExp* file = pEntries[i].pFile;
    return !file || file->path.IsEmpty();
}

bool CListEntryArray::IsFolder(int i) const {
    if (IsLine(i))
        return false;
    const CDFileExp& file = *pEntries[i].pFile;
    return !file.IsFileName() && PathLastSeparator(file.path) >= 0;
}

int CListEntryArray::FindFolderByRank(int n) const {
    int seen = 0;
    for (int i = 0; i < GetSize(); ++i) {
        if (!IsFolder(i))
            continue;
        if (IsRanked() ? pEntries[i].nPosOrRank == n : seen++ == n)
            return i;
    }
    return -1;
}

int CListEntryArray::FindFileInFolder(int i, int n) const {
    int seen = 0;
    for (int j = i + 1; j < GetSize() && !IsFolder(j); ++j) {
        if (!IsFile(j))
            continue;
        if (IsRanked() ? pEntries[j].nPosOrRank == n : seen++ == n)
            return j;
    }
    return -1;
}

namespace {

// Places each candidate in the slot of its rank, the first one of a rank winning, and keeps
// the slots up to the first empty one: what asking for rank 0, 1, ... one by one finds.
void OrderByRank(const ListEntry* entries, std::vector<int>& out) {
    std::vector<int> slots(out.size(), -1);
    for (int index : out) {
        int rank = entries[index].nPosOrRank;
        if (rank >= 0 && rank < static_cast<int>(slots.size()) && slots[rank] < 0)
            slots[rank] = index;
    }
    out.clear();
    for (int index : slots) {
        if (index < 0)
            break;
        out.push_back(index);
    }
}

} // namespace

void CListEntryArray::GetFoldersInOrder(std::vector<int>& out) const {
    out.clear();
    for (int i = 0; i < GetSize(); ++i)
        if (IsFolder(i))
            out.push_back(i);
    if (IsRanked())
        OrderByRank(pEntries, out);
}

void CListEntryArray::GetFilesInOrder(int i, std::vector<int>& out) const {
    out.clear();
    for (int j = i + 1; j < GetSize() && !IsFolder(j); ++j)
        if (IsFile(j))
            out.push_back(j);
    if (IsRanked())
        OrderByRank(pEntries, out);
}

int CListEntryArray::GetLinesEnd(int i) const {
    int j = i + 1;
    while (j < GetSize() && IsLine(j))
        ++j;
    return j;
}

int CListEntryArray::GetNextFolder(int i) const {
    int j = i + 1;
    while (j < GetSize() && !IsFolder(j))
        ++j;
    return j;
}

int CListEntryArray::CountFolderRows(int i, int& n, bool bFileRows) const {
    n = 0;
    bool linesShown = true; // lines before the folder's first file count
    int j = i + 1;
    for (; j < GetSize() && !IsFolder(j); ++j) {
        if (IsLine(j)) {
            if (!bFileRows || linesShown)
                ++n;
        } else if (bFileRows) {
            ++n;
            linesShown = pEntries[j].nLineOrOpen != 0;
        }
    }
    return j;
}

int CListEntryArray::FindOwner(int i, bool bFolder) const {
    for (int j = i - 1; j >= 0; --j)
        if (bFolder ? IsFolder(j) : IsFile(j))
            return j;
    return -1;
}

void CListEntryArray::SetFolding(int nFolderOpen, int nFileOpen) {
    for (int i = 0; i < GetSize(); ++i) {
        if (IsFolder(i))
            pEntries[i].nLineOrOpen = nFolderOpen;
        else if (IsFile(i))
            pEntries[i].nLineOrOpen = i + 1 == GetSize() || !IsLine(i + 1) ? 1 : nFileOpen;
    }
}

CDString CListEntryArray::GetEntryPath(int i, bool bNameOnly) const {
    if (IsLine(i))
        i = FindOwner(i, false);
    if (i < 0)
        return CDString();
    const CDString& path = pEntries[i].pFile->path;
    if (IsFolder(i))
        return bNameOnly ? CDString() : path;
    if (bNameOnly)
        return path;
    int folder = FindOwner(i, true);
    CDString full = folder >= 0 ? pEntries[folder].pFile->path : CDString();
    full += path;
    return full;
}
