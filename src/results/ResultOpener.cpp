#include "results/ResultOpener.h"

#include "core/text/StringTable.h"
#include "files/archives/ArchiveTypes.h"
#include "files/archives/CArchiveManager.h"
#include "platform/Ports.h"
#include "results/CListEntryArray.h"
#include "results/ProgramChoice.h"
#include "results/ResultPanes.h"
#include "search/Messages.h"

namespace {

enum : int { extractForEditor = 1, extractForApplication = 2 };

// The copy to open from the chain of copies (outermost first): the editor takes the
// innermost one; the associated application the one before it, unless that is an archive
// holding the innermost one, so that it always gets a document.
CDString PickCopy(const CTokenList& copies, int nExtract) {
    int last = copies.GetCount() > 1 ? copies.GetCount() - 1 : 0;
    int pick = last;
    if (nExtract == extractForApplication && last > 0) {
        CDFile before(copies.GetAt(last - 1));
        if (!IsArchiveExtension(before.GetExtension()))
            pick = last - 1;
    }
    return copies.GetAt(pick);
}

} // namespace

bool CResultOpener::CanOpen(int i) const {
    return i >= 0 && !array_.IsFolder(i);
}

CDString CResultOpener::GetEntryPath(int i, bool bNameOnly, int nExtract) {
    if (array_.IsLine(i))
        i = array_.FindOwner(i, false);
    if (i < 0)
        return CDString();
    if (nExtract == 0 || array_.IsFolder(i) || !HasCopies(i))
        return array_.GetEntryPath(i, bNameOnly);
    return ExtractedCopy(i, nExtract);
}

// Any file with copies has them in its text. A member of an archive names its chain of
// members, which starts with the archive's name; a plain file's own name may hold ";" too,
// and such a file is there on the disk under its whole name.
bool CResultOpener::HasCopies(int i) const {
    const ListEntry& entry = array_[i];
    if (!entry.pText->IsEmpty())
        return true;
    CTokenList chain(entry.pFile->path);
    if (chain.GetCount() < 2 || !IsArchiveExtension(CDFile(chain.GetAt(0)).GetExtension()))
        return false;
    return !CDFile(array_.GetEntryPath(i, false)).Exists();
}

// At most two attempts: the copy the chain names, else the copy made again; after the
// second attempt the last copy picked stands. A copy counts only where this run's archives
// could have made it: inside the work folder, in folders of this user closed to others.
CDString CResultOpener::ExtractedCopy(int i, int nExtract) {
    CDString copy;
    for (int attempt = 0; attempt < 2; ++attempt) {
        copy = PickCopy(CTokenList(*array_[i].pText), nExtract);
        if (!copy.IsEmpty() && archives_ && archives_->HoldsCopy(copy))
            return copy;
        if (!ExtractAgain(i))
            return CDString();
    }
    return copy;
}

bool CResultOpener::ExtractAgain(int i) {
    ListEntry& entry = array_[i];
    BusyScope busy;
    CDString shown = entry.pFile->path;
    shown.MakeLower();
    shown += " Scan....";
    Panes().SetPaneText(shown, paneStatus);
    int folder = array_.FindOwner(i, true);
    CDString base = folder >= 0 ? array_[folder].pFile->path : CDString();
    CTokenList copies(*entry.pText);
    CDFile member;
    if (!archives_ ||
        !archives_->ExtractForOpen(member, base, CTokenList(entry.pFile->path), copies))
        return false;
    *entry.pText = copies.GetText();
    return true;
}

void CResultOpener::Open(int i, bool bEditor, const char* assocProbe) {
    if (!CanOpen(i))
        return;
    CDString path = GetEntryPath(i, false, bEditor ? extractForEditor : extractForApplication);
    if (path.IsEmpty())
        return;
    int nLine = array_.IsLine(i) ? array_[i].nLineOrOpen : 0;
    OpenCommand command = ChooseOpenCommand(path, nLine, bEditor, assocProbe);
    if (!StartOpenCommand(command))
        BoxMessage(IDS_NO_ASSOCIATION, BoxType::Ok | BoxType::IconNone);
}
