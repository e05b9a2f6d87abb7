/*
 * Keeps a list's entries in an array and shows them through a list box whose rows carry only entry
 * indices. Adding therefore fills the array first and then inserts a row for the new index, while
 * clearing empties both. Drawing goes the other way: an index comes in, and the entry's image,
 * indentation and text become pixel positions for the caller to paint.
 */
#include "results/CDBmpStrList.h"

#include "core/text/CDStream.h"
#include "results/RowContent.h"
#include "results/StoredEntries.h"

#include <algorithm>

namespace {

constexpr int kMinItemHeight = 16;
constexpr int kMargin = 5; // pixels before the first indentation step

} // namespace

CDBmpStrList::CDBmpStrList() : pArray(std::make_unique<CListEntryArray>()), pListBox(&ownRows_) {}

void CDBmpStrList::Create(IListBox& listBox) {
    listBox.DeleteAllRows();
    // The copy must come before ownRows_ is emptied, because the pointer passed here refers to its
    // storage.
    listBox.InsertRows(0, ownRows_.Rows().data(), ownRows_.GetCount());
    ownRows_.DeleteAllRows();
    pListBox = &listBox;
}

void CDBmpStrList::InitImages(const RowImageSize* table, int count, int fontHeight, int nHeight,
                              int dialogBaseUnit) {
    if (nHeight == 0)
        nHeight = std::max(fontHeight > 0 ? fontHeight : dialogBaseUnit, kMinItemHeight);
    nItemHeight = nHeight;
    if (count <= 0)
        return;
    // The first strip at least as high as the row wins, so the table should ascend in height; if
    // none is, the last serves.
    const RowImageSize* chosen = std::find_if(
        table, table + count, [&](const RowImageSize& size) { return size.height >= nItemHeight; });
    if (chosen == table + count)
        chosen = table + count - 1;
    nBitmapId = chosen->bitmapId;
    nStripHeight = chosen->height;
    nStripWidth = chosen->height * kStripImages;
}

RowLayout CDBmpStrList::LayoutItem(const DrawItemInfo& item) {
    RowLayout layout;
    if (nBitmapId == 0 || !pArray->pEntries || item.entry < 0 || item.entry >= pArray->GetSize())
        return layout;
    layout.drawn = true;
    layout.selected = item.selected;
    if (item.focusOnly) {
        layout.focusOnly = true;
        layout.focusRect = true;
        return layout;
    }
    CRowContent content(*pArray);
    int image = content.GetImage(item.entry);
    int level = content.GetIndent(item.entry);
    // A 16-pixel row gives a step of 20: at level 1 an image starts at left + 25 and its text at
    // left + 45.
    int step = nItemHeight * 5 / 4;
    if (image > 0) {
        layout.image = image;
        layout.imageSide = nStripHeight;
        layout.imageSourceX = (image - 1) * nStripHeight;
        layout.imageX = item.left + kMargin + level * step;
        layout.imageY = item.top + (nItemHeight - nStripHeight) / 2;
    }
    layout.text = content.GetLineText(item.entry, layout.tabs);
    layout.textX = item.left + kMargin + (level + (image > 0 ? 1 : 0)) * step;
    layout.textY = item.top;
    // Tab stops count from the text's start until shifted here.
    if (layout.tabs[0] != 0)
        for (int& tab : layout.tabs)
            tab += layout.textX;
    layout.focusRect = item.focused;
    return layout;
}

void CDBmpStrList::Serialize(CDStream& ar) {
    if (ar.IsStoring()) {
        StoreEntries(ar, *pArray);
        return;
    }
    // Old rows would index entries that loading replaces; none are inserted afterwards.
    pListBox->DeleteAllRows();
    LoadEntries(ar, *pArray);
}

bool CDBmpStrList::SetEntries(const ListEntry* entries, int n) {
    if (n < 0 || !pArray->SetSize(static_cast<uint32_t>(n)))
        return false;
    int copied = 0;
    while (copied < n && pArray->CopyInto(copied, entries[copied]))
        ++copied;
    // If the third of five entries fails, the size becomes 2, hiding the unfilled elements.
    pArray->nSize = static_cast<uint32_t>(copied);
    pListBox->DeleteAllRows();
    for (int i = 0; i < copied; ++i)
        if (pListBox->InsertRow(-1, i) < 0)
            break;
    return copied == n;
}

int CDBmpStrList::AddEntry(const ListEntry& entry) {
    CListEntryArray& array = *pArray;
    if (!array.Append(entry))
        return RowAnswer::NoRoom;
    return pListBox->InsertRow(-1, array.GetSize() - 1);
}

void CDBmpStrList::ResetContent() {
    // Only the size drops; the allocated elements remain for later appends.
    pArray->nSize = 0;
    pListBox->DeleteAllRows();
}

void CDBmpStrList::DeleteRows(int nRow, int n) {
    if (n > 0)
        pListBox->DeleteRows(nRow, n);
}
