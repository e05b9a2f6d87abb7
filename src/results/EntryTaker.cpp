#include "results/EntryTaker.h"

#include "core/text/StringTable.h"
#include "platform/Ports.h"
#include "results/CListEntryArray.h"
#include "results/ResultCounters.h"
#include "results/ResultPanes.h"
#include "results/RowView.h"
#include "search/FindSpec.h"
#include "search/Messages.h"
#include "settings/Options.h"

#include <algorithm>
#include <cstring>

CEntryTaker::CEntryTaker(CListEntryArray& array, CRowView& rows, ResultCounters& counters,
                         const FindSpec& findSpec)
    : array_(array), rows_(rows), counters_(counters), findSpec_(findSpec) {
    curEntry.pFile = &curFile_;
    curEntry.pText = &curText_;
    int room = Options().iMaxLineText;
    curText_.GetBuffer(room);
    curFile_.path.GetBuffer(room);
}

void CEntryTaker::Reset() {
    nPending = 0;
    bCommitting = 0;
    nLastLine = -1;
    shownFolder_ = 0;
}

bool CEntryTaker::TakeDocument(const DocumentHits& hits) {
    return TakeEntries(hits, true, 0, hits.hits.size());
}

bool CEntryTaker::TakeEntries(const DocumentHits& hits, bool withFile, std::size_t first,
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
bool CEntryTaker::TakeFileEntry(const DocumentHits& hits, bool hold) {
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
            ShowCounter(panePaths, ++counters_.nPaths);
        }
    }
    TakeFile(file);
    // The lines that follow are this file's own.
    nLastLine = -1;
    if (hold)
        return HoldEntry();
    ShowCounter(paneFiles, ++counters_.nFiles);
    return ShowEntry();
}

void CEntryTaker::TakeFile(const DocumentFile& file) {
    curFile_.path = file.name;
    curText_ = findSpec_.fNoKeyword ? "" : file.copies.c_str();
    curFile_.attributes = file.record.attributes;
    curFile_.SetLastWrite(file.record.lastWriteTime);
    curFile_.sizeHigh = file.record.sizeHigh;
    curFile_.sizeLow = file.record.sizeLow;
}

bool CEntryTaker::TakeLineEntry(const DocumentHits& hits, const DocumentHit& hit, bool hold) {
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
    ShowCounter(paneLines, ++counters_.nLines);
    return ShowEntry();
}

// The row limit counts line rows; only a line add raises nLines past it.
bool CEntryTaker::PassesLineLimit() {
    if (static_cast<uint32_t>(counters_.nLines) <= static_cast<uint32_t>(Options().iMaxLines))
        return true;
    ShowCounter(paneLines, --counters_.nLines);
    DiveMessage(IDS_LIST_LINE_LIMIT, BoxType::IconInformation, true, observer_);
    return false;
}

bool CEntryTaker::ShowEntry() {
    if (!PassesLineLimit())
        return false;
    return rows_.ShowEntry(curEntry) >= 0;
}

bool CEntryTaker::HoldEntry() {
    if (!array_.Append(curEntry)) {
        DiveMessage(IDS_LIST_MEMORY_FULL, BoxType::IconInformation, true, observer_);
        return false;
    }
    ++nPending;
    return true;
}

void CEntryTaker::DropHeld() {
    array_.nSize -= static_cast<uint32_t>(nPending);
    nPending = 0;
}

// The held entries get their rows in order; a refused one ends the commit, and the entries
// not shown disappear.
bool CEntryTaker::CommitHeld(int folderSerial) {
    if (nPending == 0)
        return true;
    bCommitting = 1;
    int i = array_.GetSize() - nPending;
    for (; i < array_.GetSize(); ++i) {
        if (array_.IsLine(i)) {
            ShowCounter(paneLines, ++counters_.nLines);
        } else if (array_.IsFolder(i)) {
            if (folderSerial != shownFolder_)
                ShowCounter(panePaths, ++counters_.nPaths);
            shownFolder_ = folderSerial;
        } else {
            ShowCounter(paneFiles, ++counters_.nFiles);
        }
        if (!PassesLineLimit() || rows_.AddRow(i, true) < 0)
            break;
    }
    bool complete = i == array_.GetSize();
    nPending = array_.GetSize() - i;
    rows_.ScrollToEnd();
    bCommitting = 0;
    DropHeld();
    return complete;
}
