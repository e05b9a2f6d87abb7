// The owner-drawn list of results: each row holds the index of its entry in the result
// array, which the list owns, and is drawn as a small image and the entry's row text. The
// rows live in a list-box port (a window in the GUI, HeadlessListBox otherwise); this class
// keeps the row operations and the geometry of drawing, which the front end paints.
#pragma once

#include "core/text/CDString.h"
#include "results/CListEntryArray.h"
#include "results/HeadlessListBox.h"

#include <memory>

class CDStream;

// One choice of the row image strips: the height of its square images and its bitmap id.
struct RowImageSize {
    int height;
    int bitmapId;
};

// The strip the view uses: 16-pixel images, bitmap 260.
constexpr RowImageSize kResultImages[] = {{16, 260}};
// Images in a strip, side by side.
constexpr int kStripImages = 10;

// What the front end asks to draw.
struct DrawItemInfo {
    int entry = -1; // the row's item data
    int left = 0;   // the row's rectangle
    int top = 0;
    bool selected = false;
    bool focused = false;
    bool focusOnly = false; // only the focus changed
};

// Where and what to draw for a row.
struct RowLayout {
    bool drawn = false;     // false: leave the row undrawn
    bool focusOnly = false; // draw only the focus rectangle
    bool selected = false;  // selection colours and the strip made for them
    bool focusRect = false; // draw the focus rectangle over the row
    int image = 0;          // image 1..10 of the strip, 0 for none
    int imageSourceX = 0;   // its left edge in the strip
    int imageSide = 0;
    int imageX = 0;
    int imageY = 0;
    int textX = 0;
    int textY = 0;
    int tabs[4] = {}; // tab stops when tabs[0] is not 0, else plain text
    CDString text;
};

class CDBmpStrList {
public:
    // Rows kept before Create and when no window is given.
    CDBmpStrList();
    virtual ~CDBmpStrList() = default;
    CDBmpStrList(const CDBmpStrList&) = delete;
    CDBmpStrList& operator=(const CDBmpStrList&) = delete;

    // The rows move into the window's list box, which serves from now on.
    void Create(IListBox& listBox);
    IListBox& ListBox() const { return *pListBox; }
    CListEntryArray& Array() const { return *pArray; }

    // Row height and image strip. fontHeight is the height of the list's font (0 when it
    // has none, then the vertical dialog base unit counts); a given nHeight wins over both.
    void InitImages(const RowImageSize* table, int count, int fontHeight, int nHeight,
                    int dialogBaseUnit);
    // The drawing of one row.
    RowLayout LayoutItem(const DrawItemInfo& item);

    // When loading, the rows go first; then the array reads or writes itself.
    virtual void Serialize(CDStream& ar);
    // The array holds exactly these entries and every one gets a row, up to the first the
    // list box refuses. False when the array cannot grow (nothing changed) or cannot make a
    // record for an entry (it then holds the entries before that one).
    virtual bool SetEntries(const ListEntry* entries, int n);
    // Appends a copy of the entry and a row for it; the row's position, RowAnswer::NoRoom when the
    // array cannot grow, or the list box's refusal.
    virtual int AddEntry(const ListEntry& entry);
    void ResetContent();
    void DeleteRows(int nRow, int n);
    int GetCurSel() const { return pListBox->GetCurSel(); }
    int GetItemData(int nRow) const { return nRow == -1 ? -1 : pListBox->GetRowData(nRow); }

    int nItemHeight = 1;
    int nBitmapId = 0;   // 0 until InitImages: nothing is drawn
    int nStripWidth = 0; // dimensions of the chosen strip
    int nStripHeight = 0;

protected:
    std::unique_ptr<CListEntryArray> pArray;

private:
    HeadlessListBox ownRows_;
    IListBox* pListBox;
};
