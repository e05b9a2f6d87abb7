/*
 * Fills the description of a found document, either by splitting a plain path or from a member's
 * chains, and empties a value so that it can be used again.
 */
#include "search/DocumentHits.h"

#include "platform/PathRules.h"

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

} // namespace

void DocumentFile::SetFile(const char* documentPath) {
    // For "/a/b.txt" the separator is at 2, so the folder gets the 3 bytes "/a/" and the name
    // starts at 3.
    int separator = PathLastSeparator(documentPath);
    AssignBytes(folder, documentPath, separator + 1);
    name = documentPath + separator + 1;
    copies = "";
    path = documentPath;
    inArchive = false;
}

void DocumentFile::SetMember(const char* baseFolder, const char* nameChain, const char* fileChain,
                             const char* documentPath) {
    folder = baseFolder;
    if (!folder.IsEmpty() && !PathEndsWithFolderMark(folder))
        folder += kPathSeparator;
    name = nameChain;
    copies = fileChain;
    path = documentPath;
    inArchive = true;
}

void DocumentHits::ClearHits() {
    hits.clear();
    texts.clear();
    lines.clear();
    lineBytes.clear();
    checksAfter = 0;
}

// `file` keeps its old contents, so it must be described again before the value is handed on.
void DocumentHits::Clear() {
    ClearHits();
    fileEntry = false;
    committed = false;
    part = false;
    fileDropped = false;
    encoding = DocumentEncoding::ShiftJis;
    descriptor = -1;
    outcome = Outcome::searched;
    reason = Reason();
}
