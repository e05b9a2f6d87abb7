// Opening results: the file behind an entry, extracted again from its archives when its copy
// is gone, and the program that opens it (ProgramChoice.h).
#pragma once

#include "core/text/CDString.h"

class CArchiveManager;
class CListEntryArray;

class CResultOpener {
public:
    explicit CResultOpener(CListEntryArray& array) : array_(array) {}

    // The archives whose members the entries name; without them no member is extracted.
    void UseArchives(CArchiveManager* archives) { archives_ = archives; }

    // Entry i is one that opens: a line or a file.
    bool CanOpen(int i) const;
    // The path of the file behind entry i (a line stands for its file). nExtract 0 never
    // extracts: the folder and the name, the name alone with bNameOnly, for a member of an
    // archive its member chain; a folder entry gives its path, or nothing with bNameOnly.
    // nExtract 1 (for the editor) gives the innermost extracted copy of a member, 2 (for the
    // associated application) the last copy that is no archive; a missing copy is extracted
    // again first, and the entry keeps the new chain of copies (saved with the next tag
    // file). Empty when the extraction fails.
    CDString GetEntryPath(int i, bool bNameOnly, int nExtract);
    // Opens the file of entry i: with bEditor in the editor (at the line when it is a line),
    // otherwise in the application associated with its type; assocProbe names a file that
    // stands for any text file. A member of an archive is opened in its extracted copy.
    // Message 630 when no program could be started; nothing happens for an entry that does
    // not open or a member that cannot be extracted.
    void Open(int i, bool bEditor, const char* assocProbe);

private:
    bool HasCopies(int i) const;
    CDString ExtractedCopy(int i, int nExtract);
    bool ExtractAgain(int i);

    CListEntryArray& array_;
    CArchiveManager* archives_ = nullptr;
};
