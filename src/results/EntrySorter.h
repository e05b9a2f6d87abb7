// Sorting the results: folders by path, ranked once per result set, and the files of each
// folder by the array's sort mode (nSortMode). Sorting only writes ranks into the entries
// (nPosOrRank); the entries never move, and the row view lists them by rank.
#pragma once

#include <vector>

class CListEntryArray;

class CEntrySorter {
public:
    explicit CEntrySorter(CListEntryArray& array) : array_(array) {}

    // Ranks folders by path (once per result set) and, with bSortFiles, the files of each
    // folder by nSortMode. False when Esc stopped it; the ranks given so far stay.
    bool SortAll(bool bSortFiles);
    // Ranks the files of folder i. False when Esc stopped it.
    bool SortFolder(int i);
    // <0 when file p sorts before file f in nSortMode, >0 after, 0 for a tie.
    int Compare(int p, int f) const;

private:
    // True when file a comes before file b in the order repeated selection gives.
    bool PicksBefore(int a, int b) const;
    bool SortFolderFiles(int i, std::vector<int>& files, std::vector<int>& scratch);

    CListEntryArray& array_;
};
