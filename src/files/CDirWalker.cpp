/*
 * Steps through the entries of one folder that pass a filter, leaving the current one in findData.
 * Setup sets the filter; FindFirst then takes a ready listing from the feed or opens a search on
 * disk, and FindNext continues whichever is active. Disk entries go through Keeps, while listed
 * ones are handed out untested. ListInto runs the same walk to fill such a listing, with its log
 * lines in place. SavePosition and RestorePosition let one walker leave a folder and resume it
 * later.
 */
#include "files/CDirWalker.h"

#include "files/CDFile.h"
#include "files/PathSelection.h"
#include "platform/ErrorText.h"
#include "platform/PathRules.h"
#include "platform/Ports.h"
#include "platform/StopToken.h"
#include "platform/StringIds.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

// A folder is opened once per file type and once more for its subfolders; it is reported
// once.
void CDirWalker::LogUnreadableFolder(const char* searchPath, int error) {
    std::string folder(searchPath,
                       static_cast<std::size_t>(std::max(PathLastSeparator(searchPath), 0)));
    if (folder == lastUnreadable_)
        return;
    lastUnreadable_ = folder;
    LogProblemToSearchLog(folder.c_str(),
                          Reason(IDS_FOLDER_NOT_SEARCHED).Add(SystemErrorText(error)));
}

void CDirWalker::Setup(int classMask, const char* patterns, int32_t dateFrom, int32_t dateTo,
                       bool listOnly) {
    hFind.Close();
    listing_.reset();
    lastUnreadable_.clear();
    // A zero mask switches the class test off in Accept. Null patterns leave the earlier ones in
    // place.
    filter.classMask = listOnly ? 0 : classMask;
    if (patterns)
        filter.patterns.SetText(patterns);
    filter.dateFrom = dateFrom;
    filter.dateTo = dateTo;
    filter.includeAttr = kFileAttrMask;
    filter.excludeAttr = 0;

    // The catch-all goes last: a file that a specific pattern also selects is then taken by
    // that pattern and escapes the class test.
    if (listOnly || filter.patterns.GetCount() <= 1)
        return;
    CDString first = filter.patterns.GetAt(0);
    if (!(first == "*.*" || first == "*"))
        return;
    // Skips the first pattern and the one-byte separator after it, so "*.*" and "*.c" become "*.c"
    // and "*.*". A leading "*" also returns as "*.*".
    filter.patterns.SetText(filter.patterns.GetText().c_str() + first.GetLength() + 1);
    filter.patterns.AddItem("*.*");
}

bool CDirWalker::FindFirst(const char* searchPath, bool filesOnly) {
    filter.includeAttr = filesOnly ? kFileAttrMask : static_cast<int>(FileAttr::Folder);
    filter.excludeAttr = filesOnly ? static_cast<int>(FileAttr::Folder) : 0;
    hFind.Close();
    listing_ = feed ? feed->NextListing(searchPath, filesOnly) : nullptr;
    if (listing_) {
        listed_ = 0;
        // Taking over the listing's last reported folder keeps a following disk search from
        // reporting it again.
        lastUnreadable_ = listing_->lastUnreadable;
        return NextListed();
    }
    int openError = 0;
    searchFolder_.assign(searchPath,
                         static_cast<std::size_t>(std::max(PathLastSeparator(searchPath), 0) + 1));
    filesOnly_ = filesOnly;
    hFind = FindFirstFile(searchPath, findData, Limit(filesOnly), &openError);
    if (!hFind) {
        // A folder that has vanished, or a path that is no folder, ends the search silently; other
        // errors, such as denied access, are logged.
        if (openError != 0 && openError != ENOENT && openError != ENOTDIR)
            LogUnreadableFolder(searchPath, openError);
        return false;
    }
    // The first entry found may fail the filter, so the search goes on to the first one that
    // passes.
    return Keeps() || FindNext();
}

FindLimit CDirWalker::Limit(bool filesOnly) const {
    if (!filesOnly)
        return FindLimit::Folders;
    // The same condition as in Accept: dates are tested only when both bounds are set. Such a test
    // needs the write time, so it rules out the NamedFiles limit.
    bool datesTested = filter.dateFrom != 0 && filter.dateTo != 0;
    return namedFiles && !datesTested ? FindLimit::NamedFiles : FindLimit::Files;
}

bool CDirWalker::FindNext() {
    if (listing_)
        return NextListed();
    while (FindNextFile(hFind, findData)) {
        if (Keeps())
            return true;
    }
    hFind.Close();
    return false;
}

bool CDirWalker::NextListed() {
    // Runs before the end test too, so lines logged after the last entry are also replayed before
    // the listing is released.
    listing_->LogLinesBefore(listed_);
    if (listed_ < listing_->Size()) {
        listing_->Fill(listed_++, findData);
        return true;
    }
    listing_.reset();
    return false;
}

namespace {

// Sends what the walk logs into the listing, where each line keeps its place between the entries.
class ListingLog : public ISearchLogSink {
public:
    explicit ListingLog(CWalkListing& listing) : listing_(listing) {}
    void LogLine(const char* text) override { listing_.AddLogLine(text); }
    void LogProblem(const char* path, const Reason& reason) override {
        listing_.AddProblem(path, reason);
    }

private:
    CWalkListing& listing_;
};

} // namespace

void CDirWalker::ListInto(const char* searchPath, bool filesOnly, CWalkListing& listing,
                          const CStopToken* stop) {
    ListingLog log(listing);
    ScopedThreadLog intoListing(&log);
    for (bool found = FindFirst(searchPath, filesOnly); found; found = FindNext()) {
        // Tested before the entry is added, so a stop drops the entry just found and leaves a
        // partial listing.
        if (stop && stop->Requested())
            break;
        listing.Add(findData);
    }
    listing.lastUnreadable = lastUnreadable_;
}

// The folder's own entries "." and ".." are no files to visit; other names beginning with a
// period are hidden ones, for the class test.
bool CDirWalker::Accept(const FindRecord& record) const {
    const char* name = record.name;
    if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
        return false;
    int attributes = static_cast<int>(record.attributes);
    if (!(attributes & filter.includeAttr) || (attributes & filter.excludeAttr))
        return false;
    // Folders skip the date, pattern and class tests, so a search for "*.c" still descends
    // everywhere.
    if (filter.includeAttr == FileAttr::Folder)
        return !record.throughLink; // a linked folder is never descended into
    if (filter.dateFrom != 0 && filter.dateTo != 0) {
        int32_t written = FileTimeToTime32(record.lastWriteTime);
        if (written < filter.dateFrom || written > filter.dateTo)
            return false;
    }
    int match = filter.patterns.MatchName(record.name);
    if (match == 0)
        return false;
    // A match of 1 passes whatever the file's class, so even a hidden file is kept when the mask
    // lacks Hidden. Other matches must pass the class test.
    if (match == 1 || filter.classMask == 0)
        return true;
    return PassesClassTest(record);
}

bool CDirWalker::Keeps() const {
    if (!Accept())
        return false;
    // The selection is asked last and can only narrow what Accept let through; without one,
    // everything accepted is kept.
    const IPathSelection* selection = filter.selection.get();
    if (!selection)
        return true;
    return filesOnly_ ? selection->KeepsFile(searchFolder_, findData.name)
                      : selection->EntersFolder(searchFolder_, findData.name);
}

// Hidden is only a veto: a hidden program needs both the Hidden and Program bits. System decides
// alone, so a system program passes by the System bit, whatever the Program bit says.
bool CDirWalker::PassesClassTest(const FindRecord& record) const {
    int mask = filter.classMask;
    if ((record.attributes & FileAttr::Hidden) && !(mask & FileClass::Hidden))
        return false;
    if (record.attributes & FileAttr::System)
        return mask & FileClass::System;
    const int programDocumentOther = FileClass::Program | FileClass::Document | FileClass::Other;
    if ((mask & programDocumentOther) == programDocumentOther)
        return true;
    if (IsProgramName(record.name))
        return mask & FileClass::Program;
    const int documentOther = FileClass::Document | FileClass::Other;
    if ((mask & documentOther) == documentOther)
        return true;
    // No test tells other files from documents: every remaining name is a document.
    return mask & FileClass::Document;
}

CDirWalker::Position CDirWalker::SavePosition() {
    Position position;
    position.findData = findData;
    // Moved out so that the next FindFirst, which closes hFind, cannot end the saved search.
    position.hFind = std::move(hFind);
    position.listing = std::move(listing_);
    position.listed = listed_;
    position.searchFolder = searchFolder_;
    position.filesOnly = filesOnly_;
    return position;
}

// The filter is not part of the position: after a restore, FindNext tests with the attribute bits
// of the latest FindFirst, so that search must have been of the same kind, files or folders. The
// last reported folder also stays as it is, which avoids a second report.
void CDirWalker::RestorePosition(Position&& position) {
    hFind = std::move(position.hFind); // the move assignment closes any search still open
    findData = position.findData;
    listing_ = std::move(position.listing);
    listed_ = position.listed;
    searchFolder_ = std::move(position.searchFolder);
    filesOnly_ = position.filesOnly;
}
