// Sorting the results. Ranks are what ranking by repeated selection would give (pick the
// entry that compares first among the unranked ones, again and again), found with a stable
// merge sort instead of the quadratic picking.
#include "results/EntrySorter.h"

#include "platform/Ports.h"
#include "results/CListEntryArray.h"
#include "results/CodeOrder.h"
#include "results/InterruptibleSort.h"

#include <cstring>

namespace {

bool EscapeDown() {
    return KeyState().IsDown(Key::Escape);
}

int ComparePaths(const CDFileExp& a, const CDFileExp& b) {
    return CompareCodeOrder(a.path, a.path.GetLength(), b.path, b.path.GetLength());
}

int CompareExtensions(const CDFileExp& a, const CDFileExp& b) {
    const char* extA = a.GetExtension();
    const char* extB = b.GetExtension();
    return CompareCodeOrder(extA, static_cast<int>(std::strlen(extA)), extB,
                            static_cast<int>(std::strlen(extB)));
}

int CompareSizes(const CDFileExp& a, const CDFileExp& b) {
    if (a.sizeHigh != b.sizeHigh)
        return a.sizeHigh < b.sizeHigh ? -1 : 1;
    if (a.sizeLow != b.sizeLow)
        return a.sizeLow < b.sizeLow ? -1 : 1;
    return 0;
}

void AssignRanks(CListEntryArray& array, const std::vector<int>& order) {
    for (size_t rank = 0; rank < order.size(); ++rank)
        array[order[rank]].nPosOrRank = static_cast<int32_t>(rank);
}

} // namespace

int CEntrySorter::Compare(int p, int f) const {
    const CDFileExp& a = *array_[p].pFile;
    const CDFileExp& b = *array_[f].pFile;
    int order = 0;
    switch (array_.nSortMode) {
    case smName:
        return ComparePaths(a, b);
    case smExt:
        order = CompareExtensions(a, b);
        return order ? order : ComparePaths(a, b);
    case smSize:
        order = CompareSizes(a, b);
        return order ? order : ComparePaths(a, b);
    case smDate:
        // Never a tie: of equal times the later pick wins, so the last in the array comes first.
        return a.lastWrite > b.lastWrite ? -1 : 1;
    default:
        return 0;
    }
}

// Repeated selection keeps the earliest of tying entries first; only the date rule, which
// never ties, puts equal times last-first.
bool CEntrySorter::PicksBefore(int a, int b) const {
    if (array_.nSortMode == smDate) {
        int32_t timeA = array_[a].pFile->lastWrite;
        int32_t timeB = array_[b].pFile->lastWrite;
        return timeA != timeB ? timeA > timeB : a > b;
    }
    return Compare(a, b) < 0;
}

bool CEntrySorter::SortFolderFiles(int i, std::vector<int>& files, std::vector<int>& scratch) {
    files.clear();
    for (int j = i + 1; j < array_.GetSize() && !array_.IsFolder(j); ++j) {
        if (array_.IsFile(j)) {
            array_[j].nPosOrRank = -1;
            files.push_back(j);
        }
    }
    auto before = [this](int a, int b) { return PicksBefore(a, b); };
    if (!InterruptibleStableSort(files, scratch, before, EscapeDown))
        return false;
    AssignRanks(array_, files);
    return true;
}

bool CEntrySorter::SortFolder(int i) {
    std::vector<int> files;
    std::vector<int> scratch;
    return SortFolderFiles(i, files, scratch);
}

bool CEntrySorter::SortAll(bool bSortFiles) {
    if (array_.GetSize() == 0)
        return true;
    std::vector<int> folders;
    std::vector<int> files;
    std::vector<int> scratch;
    for (int i = 0; i < array_.GetSize(); ++i)
        if (array_.IsFolder(i))
            folders.push_back(i);
    // Folders always go by path, so they are ranked once per result set.
    if (array_[0].nPosOrRank == -1) {
        auto byPath = [this](int a, int b) {
            return ComparePaths(*array_[a].pFile, *array_[b].pFile) < 0;
        };
        if (!InterruptibleStableSort(folders, scratch, byPath, EscapeDown))
            return false;
        AssignRanks(array_, folders);
    }
    if (!bSortFiles)
        return true;
    for (int folder : folders)
        if (!SortFolderFiles(folder, files, scratch))
            return false;
    return true;
}
