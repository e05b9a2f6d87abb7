#include "results/RowContent.h"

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

int CRowContent::GetImage(int i) const {
    FileKind kind = array_.GetKind(i);
    if (kind == kindNone)
        return 0;
    return kind * 2 - (array_[i].nLineOrOpen == 0 ? 1 : 0);
}

int CRowContent::GetIndent(int i) const {
    const COptions& options = Options();
    int dirs = options.fDir ? 1 : 0;
    if (array_.IsLine(i))
        return dirs + (options.fFile ? 1 : 0);
    return array_.IsFolder(i) ? 0 : dirs;
}

CDString CRowContent::GetLineText(int i, int* pTabs) {
    if (pTabs)
        pTabs[0] = 0;
    if (array_.IsFolder(i))
        return FolderRowText(array_[i].pFile->path);
    CDString text;
    if (array_.IsFile(i))
        AppendFileRowText(i, pTabs, text);
    else
        AppendLineRowText(i, text);
    return text;
}

// Name (or folder and name), size, time and attributes. When drawn, the size stands at a tab
// stop kSizeColumn digit widths after the start of the name, so sizes line up at their ends.
void CRowContent::AppendFileRowText(int i, int* pTabs, CDString& text) {
    const CDFileExp& file = *array_[i].pFile;
    bool dirs = Options().fDir != 0;
    text = array_.GetEntryPath(i, dirs);
    CDString size = file.GetSizeText();
    if (pTabs) {
        int32_t& digitWidth = array_.nDigitWidth;
        if (digitWidth == 0)
            digitWidth = TextMeasure().TextWidth("1", 1);
        pTabs[0] = digitWidth * (kSizeColumn - size.GetLength());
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
void CRowContent::AppendLineRowText(int i, CDString& text) {
    const COptions& options = Options();
    const ListEntry& entry = array_[i];
    if (!options.fFile) {
        text = array_.GetEntryPath(i, options.fDir != 0);
        text += ' ';
    }
    AppendPosition(entry, options.OptDispNum, text);
    if (options.fDispDoc)
        text += *entry.pText;
}
