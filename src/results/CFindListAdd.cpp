// How a running dive's documents become entries. Every entry is prepared in curEntry and
// then either shown at once or, for a document that satisfied a keyword expression, appended
// with the document's other entries and then shown together. Nothing here allocates once
// the array has grown: texts go into buffers with room for a line text.
#include "core/text/StringTable.h"
#include "platform/Ports.h"
#include "results/CFindList.h"
#include "results/ResultPanes.h"
#include "search/FindSpec.h"
#include "search/Messages.h"
#include "settings/Options.h"

#include <algorithm>
#include <cstring>

bool CFindList::TakeDocument(const DocumentHits& hits) {
    return TakeEntries(hits, true, 0, hits.hits.size());
}

bool CFindList::TakeEntries(const DocumentHits& hits, bool withFile, std::size_t first,
                            std::size_t end) {
    const bool hold = hits.committed;
    if (withFile && hits.fileDropped) {
        TakeFile(hits.file);
        nLastLine = -1;
    }
    bool taken = !withFile || !hits.fileEntry || TakeFileEntry(hits, hold);
    bool anyLine = false;
    for (std::size_t i = first; taken && i < end && i < hits.hits.size(); ++i) {
        const DocumentHit& hit = hits.hits[i];
        if (!hit.listed)
            continue;
        taken = TakeLineEntry(hits, hit, hold);
        anyLine = true;
    }
    if (anyLine && findSpec_.fCountLines == 1)
        strLastFile = hits.file.path;
    if (!hold)
        return taken;
    if (!taken) {
        DropHeld();
        return false;
    }
    return CommitHeld(hits.file.folderSerial);
}

// The folder keeps the directory data curEntry last held; nothing reads it for folders.
bool CFindList::TakeFileEntry(const DocumentHits& hits, bool hold) {
    const DocumentFile& file = hits.file;
    curText_ = "";
    curEntry.nLineOrOpen = 1;
    curEntry.nPosOrRank = -1;
    if (file.folderSerial != shownFolder_) {
        curFile_.path = file.folder;
        if (hold) {
            if (!HoldEntry())
                return false; // the folder is shown with the file that commits
        } else {
            if (!ShowEntry())
                return false;
            shownFolder_ = file.folderSerial;
            ShowCounter(panePaths, ++nPaths);
        }
    }
    TakeFile(file);
    // The lines that follow are this file's own.
    nLastLine = -1;
    if (hold)
        return HoldEntry();
    ShowCounter(paneFiles, ++nFiles);
    return ShowEntry();
}

void CFindList::TakeFile(const DocumentFile& file) {
    curFile_.path = file.name;
    curText_ = findSpec_.fNoKeyword ? "" : file.copies.c_str();
    curFile_.attributes = file.record.attributes;
    curFile_.SetLastWrite(file.record.lastWriteTime);
    curFile_.sizeHigh = file.record.sizeHigh;
    curFile_.sizeLow = file.record.sizeLow;
}

bool CFindList::TakeLineEntry(const DocumentHits& hits, const DocumentHit& hit, bool hold) {
    curFile_.path = "";
    curEntry.nLineOrOpen = 0;
    curEntry.nPosOrRank = static_cast<int32_t>(hit.documentOffset);
    if (findSpec_.fCountLines == 1) {
        curEntry.nLineOrOpen = hit.line;
        nLastLine = hit.line;
    }
    int length = hit.textLength;
    char* text = curText_.GetBuffer(std::max(length, Options().iMaxLineText));
    if (length > 0)
        std::memcpy(text, hits.TextOf(hit), static_cast<std::size_t>(length));
    curText_.ReleaseBuffer(length);
    if (hold)
        return HoldEntry();
    ShowCounter(paneLines, ++nLines);
    return ShowEntry();
}

// The row limit counts line rows; only a line add raises nLines past it.
bool CFindList::PassesLineLimit() {
    if (static_cast<uint32_t>(nLines) <= static_cast<uint32_t>(Options().iMaxLines))
        return true;
    ShowCounter(paneLines, --nLines);
    DiveMessage(IDS_LIST_LINE_LIMIT, BoxType::IconInformation, true, observer_);
    return false;
}

bool CFindList::ShowEntry() {
    if (!PassesLineLimit())
        return false;
    IListBox& rows = ListBox();
    bool wasPending = rows.IsRepaintPending();
    int rowsBefore = rows.GetCount();
    if (AddEntry(curEntry) < 0)
        return false;
    rows_.KeepInView(wasPending, rowsBefore);
    return true;
}

bool CFindList::HoldEntry() {
    if (!Array().Append(curEntry)) {
        DiveMessage(IDS_LIST_MEMORY_FULL, BoxType::IconInformation, true, observer_);
        return false;
    }
    ++nPending;
    return true;
}

void CFindList::DropHeld() {
    Array().nSize -= static_cast<uint32_t>(nPending);
    nPending = 0;
}

// The held entries get their rows in order; a refused one ends the commit, and the entries
// not shown disappear.
bool CFindList::CommitHeld(int folderSerial) {
    if (nPending == 0)
        return true;
    bCommitting = 1;
    CListEntryArray& array = Array();
    int i = array.GetSize() - nPending;
    for (; i < array.GetSize(); ++i) {
        if (array.IsLine(i)) {
            ShowCounter(paneLines, ++nLines);
        } else if (array.IsFolder(i)) {
            if (folderSerial != shownFolder_)
                ShowCounter(panePaths, ++nPaths);
            shownFolder_ = folderSerial;
        } else {
            ShowCounter(paneFiles, ++nFiles);
        }
        if (!PassesLineLimit() || AddRow(i, true) < 0)
            break;
    }
    bool complete = i == array.GetSize();
    nPending = array.GetSize() - i;
    ScrollToEnd();
    bCommitting = 0;
    DropHeld();
    return complete;
}
