// How a running dive adds its hits. Every entry is prepared in curEntry and then either
// shown at once or held back until the file is known to satisfy a keyword expression.
// Nothing here allocates once the array has grown: texts go into buffers with room for a
// line text.
#include "core/text/StringTable.h"
#include "platform/Cp932.h"
#include "platform/PathRules.h"
#include "platform/Ports.h"
#include "results/CFindList.h"
#include "results/DiveHitSource.h"
#include "results/ResultPanes.h"
#include "search/FindSpec.h"
#include "search/Messages.h"
#include "settings/Options.h"

#include <algorithm>
#include <cstring>

namespace {

void AssignBytes(CDString& target, const char* bytes, int length) {
    if (length <= 0) {
        target = "";
        return;
    }
    std::memcpy(target.GetBuffer(length), bytes, static_cast<size_t>(length));
    target.ReleaseBuffer(length);
}

bool EndsLine(unsigned char byte) {
    return byte == 0 || byte == '\r' || byte == '\n';
}

// The line from its start, at most `limit` bytes, up to its end; a double-byte character
// whose trail byte does not fit (or is missing) ends the copy.
int CopyLineText(const char* line, int limit, char* out) {
    const auto* text = reinterpret_cast<const unsigned char*>(line);
    int length = 0;
    while (length < limit && !EndsLine(text[length])) {
        if (IsCp932LeadByte(text[length])) {
            if (length + 1 >= limit || EndsLine(text[length + 1]))
                break;
            out[length] = static_cast<char>(text[length]);
            ++length;
        }
        out[length] = static_cast<char>(text[length]);
        ++length;
    }
    return length;
}

// The bytes from the hit on, at most `limit`, line breaks included, never ending inside a
// double-byte character.
int CopyHitText(const unsigned char* hit, int limit, char* out) {
    int length = 0;
    while (length < limit) {
        int width = IsCp932LeadByte(hit[length]) ? 2 : 1;
        if (length + width > limit)
            break;
        length += width;
    }
    std::memcpy(out, hit, static_cast<size_t>(length));
    return length;
}

// Tabs become spaces and other control bytes periods, so that a row is one line of text.
void MaskControlBytes(char* text, int length) {
    for (int i = 0; i < length; ++i)
        if (static_cast<unsigned char>(text[i]) < 0x20)
            text[i] = text[i] == '\t' ? ' ' : '.';
}

} // namespace

bool CFindList::AddFileHit(CDive& dive, int nMode) {
    DiveHitSource source(dive);
    return AddFileHit(source, nMode);
}

bool CFindList::AddLineHit(CDive& dive, int64_t nPos, const unsigned char* pHit, int nMode) {
    DiveHitSource source(dive);
    return AddLineHit(source, nPos, pHit, nMode);
}

bool CFindList::CommitPending(CDive& dive, int bAccept) {
    DiveHitSource source(dive);
    return CommitPending(source, bAccept);
}

bool CFindList::AddFileHit(IHitSource& source, int nMode) {
    curText_ = "";
    curEntry.nLineOrOpen = 1;
    curEntry.nPosOrRank = -1;
    if (source.IsNewFolder()) {
        TakeFolder(source);
        if (nMode == amShow) {
            if (!ShowEntry())
                return false;
            source.ClearNewFolder();
            ShowCounter(panePaths, ++nPaths);
        } else if (!HoldEntry()) {
            return false; // the flag stays set until the folder is committed
        }
    }
    TakeFile(source);
    bool added = true;
    if (nMode != amShow) {
        added = HoldEntry();
    } else {
        ShowCounter(paneFiles, ++nFiles);
        added = ShowEntry();
    }
    // The lines that follow are this file's own: none of them is a repeat yet.
    fileEntry_ = Array().GetSize() - 1;
    fileMaxLine_ = 0;
    nLastLine = -1;
    return added;
}

// The folder keeps the directory data curEntry last held; nothing reads it for folders.
void CFindList::TakeFolder(IHitSource& source) {
    if (source.InArchive()) {
        const CDString& folder = source.BaseFolder();
        curFile_.path = folder;
        if (!folder.IsEmpty() && !PathEndsWithFolderMark(folder))
            curFile_.path += kPathSeparator;
        return;
    }
    const CDString& document = source.DocumentPath();
    AssignBytes(curFile_.path, document, PathLastSeparator(document) + 1);
}

void CFindList::TakeFile(IHitSource& source) {
    if (source.InArchive()) {
        curFile_.path = source.NameChain();
        curText_ = findSpec_.fNoKeyword ? "" : source.FileChain();
    } else {
        const CDString& document = source.DocumentPath();
        curFile_.path = document.c_str() + PathLastSeparator(document) + 1;
        curText_ = "";
    }
    const FindRecord& record = source.FoundRecord();
    curFile_.attributes = record.attributes;
    curFile_.SetLastWrite(record.lastWriteTime);
    curFile_.sizeHigh = record.sizeHigh;
    curFile_.sizeLow = record.sizeLow;
}

bool CFindList::AddLineHit(IHitSource& source, int64_t nPos, const unsigned char* pHit, int nMode) {
    curFile_.path = "";
    curEntry.nLineOrOpen = 0;
    curEntry.nPosOrRank = static_cast<int32_t>(source.DocumentOffset(nPos));
    char* text = curText_.GetBuffer(Options().iMaxLineText);
    int listedAt = -1;
    int length = TakeLineText(source, nPos, pHit, text, listedAt);
    if (listedAt >= 0) {
        if (nMode != amShow && listedAt >= Array().GetSize() - nPending)
            heldLines_.push_back({nPos, listedAt});
        return true;
    }
    MaskControlBytes(text, length);
    curText_.ReleaseBuffer(length);
    if (nMode != amShow) {
        if (!HoldEntry())
            return false;
        heldLines_.push_back({nPos, Array().GetSize() - 1});
        return true;
    }
    ShowCounter(paneLines, ++nLines);
    return ShowEntry();
}

// With line numbers a line of a file is listed once: another hit on it, in whatever order
// the hits come, adds nothing (listedAt is then the line's entry). The text is then the
// line itself; without line numbers it is the text from the hit on.
int CFindList::TakeLineText(IHitSource& source, int64_t nPos, const unsigned char* pHit, char* out,
                            int& listedAt) {
    int limit = Options().iMaxLineText;
    if (findSpec_.fCountLines == 1) {
        CDocumentReader::LineInfo info = source.LineAt(nPos);
        const CDString& document = source.DocumentPath();
        listedAt = ListedLine(info.line);
        if (listedAt >= 0)
            return 0;
        fileMaxLine_ = std::max(fileMaxLine_, info.line);
        nLastLine = info.line;
        strLastFile = document;
        curEntry.nLineOrOpen = info.line;
        return info.text ? CopyLineText(info.text, limit, out) : 0;
    }
    if (!findSpec_.fLineText)
        return 0;
    const BlockState& block = source.Block();
    int64_t left = block.buffer ? block.buffer + block.count - pHit : 0;
    return CopyHitText(pHit, static_cast<int>(std::clamp<int64_t>(left, 0, limit - 1)), out);
}

// The entry of `line` among the current file's lines, -1 when it is not listed. Hits mostly
// come in rising order, so a line above all listed ones needs no search.
int CFindList::ListedLine(int line) {
    if (line > fileMaxLine_)
        return -1;
    CListEntryArray& array = Array();
    for (int i = array.GetSize() - 1; i > fileEntry_; --i)
        if (array.IsLine(i) && array[i].nLineOrOpen == line)
            return i;
    return -1;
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

void CFindList::ReleaseHeldLine(int64_t nPos) {
    for (auto held = heldLines_.rbegin(); held != heldLines_.rend(); ++held) {
        if (held->pos == nPos) {
            *held = heldLines_.back();
            heldLines_.pop_back();
            return;
        }
    }
}

// Takes back the held-back lines that no hit holds any more, keeping the order of the rest.
void CFindList::DropReleasedLines() {
    CListEntryArray& array = Array();
    const int first = array.GetSize() - nPending;
    keepPending_.assign(static_cast<std::size_t>(nPending), 0);
    for (const HeldLine& held : heldLines_)
        if (held.entry >= first)
            keepPending_[static_cast<std::size_t>(held.entry - first)] = 1;
    int to = first;
    for (int i = first; i < array.GetSize(); ++i) {
        if (array.IsLine(i) && !keepPending_[static_cast<std::size_t>(i - first)])
            continue;
        if (to != i)
            std::swap(array[to], array[i]); // elements own their buffers: swap, never copy
        ++to;
    }
    nPending -= array.GetSize() - to;
    array.nSize = static_cast<uint32_t>(to);
}

bool CFindList::CommitPending(IHitSource& source, int bAccept) {
    if (bAccept == 1)
        DropReleasedLines();
    heldLines_.clear();
    if (nPending == 0)
        return true;
    bool complete = bAccept != 1;
    if (bAccept == 1) {
        bCommitting = 1;
        CListEntryArray& array = Array();
        int i = array.GetSize() - nPending;
        for (; i < array.GetSize(); ++i) {
            if (array.IsLine(i)) {
                ShowCounter(paneLines, ++nLines);
            } else if (array.IsFolder(i)) {
                if (source.IsNewFolder())
                    ShowCounter(panePaths, ++nPaths);
                source.ClearNewFolder();
            } else {
                ShowCounter(paneFiles, ++nFiles);
            }
            if (!PassesLineLimit() || AddRow(i, true) < 0)
                break;
        }
        complete = i == array.GetSize();
        nPending = array.GetSize() - i;
        ScrollToEnd();
    }
    bCommitting = 0;
    Array().nSize -= static_cast<uint32_t>(nPending);
    nPending = 0;
    return complete;
}
