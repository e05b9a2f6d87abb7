// The texts of the result rows and the paths behind them.
#include "platform/PathRules.h"
#include "platform/Ports.h"
#include "results/CListEntryArray.h"
#include "settings/Options.h"

#include <cstdio>

namespace {

// A folder row drops the folder's closing separator, except the root of a drive (or of the
// file system), which is nothing without it.
CDString FolderRowText(const CDString& path) {
    int length = path.GetLength();
    if (length <= PathDriveLength(path) + 1)
        return path;
    return CDString(path.c_str(), length - 1);
}

void AppendPosition(const ListEntry& entry, int optDispNum, CDString& text) {
    char number[16];
    if (optDispNum == 1)
        std::snprintf(number, sizeof number, "[%d] ", entry.nLineOrOpen);
    else if (optDispNum == 2)
        std::snprintf(number, sizeof number, "[%X] ", static_cast<uint32_t>(entry.nPosOrRank));
    else
        return;
    text += number;
}

} // namespace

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

CDString CListEntryArray::GetLineText(int i, int* pTabs) {
    if (pTabs)
        pTabs[0] = 0;
    if (IsFolder(i))
        return FolderRowText(pEntries[i].pFile->path);
    CDString text;
    if (IsFile(i))
        AppendFileRowText(i, pTabs, text);
    else
        AppendLineRowText(i, text);
    return text;
}

// Name (or folder and name), size, time and attributes. When drawn, the size stands at a tab
// stop kSizeColumn digit widths after the start of the name, so sizes line up at their ends.
void CListEntryArray::AppendFileRowText(int i, int* pTabs, CDString& text) {
    const CDFileExp& file = *pEntries[i].pFile;
    bool dirs = Options().fDir != 0;
    text = GetEntryPath(i, dirs);
    CDString size = file.GetSizeText();
    if (pTabs) {
        if (nDigitWidth == 0)
            nDigitWidth = TextMeasure().TextWidth("1", 1);
        pTabs[0] = nDigitWidth * (kSizeColumn - size.GetLength());
        if (!dirs)
            pTabs[0] += TextMeasure().TextWidth(text, PathLastSeparator(text) + 1);
        text += '\t';
    } else {
        text += "   ";
    }
    text += size;
    text += "  ";
    text += file.GetTimeText();
    text += "  ";
    text += file.GetAttributeText();
}

// Without file rows a line names its file first; then the position and the hit text.
void CListEntryArray::AppendLineRowText(int i, CDString& text) {
    const COptions& options = Options();
    const ListEntry& entry = pEntries[i];
    if (!options.fFile) {
        text = GetEntryPath(i, options.fDir != 0);
        text += ' ';
    }
    AppendPosition(entry, options.OptDispNum, text);
    if (options.fDispDoc)
        text += *entry.pText;
}
