/*
 * Walks the search area depth first on the thread that calls Run, while other threads may fill in
 * folders before the walk arrives. Each folder is a Reading that goes from waiting to reading to
 * read; its state, the queue and the count of folders read change under one mutex, and the thread
 * that sets a Reading to reading fills it. The walk gets there through Await, passes listings and
 * files to the callbacks and descends; ReadAhead takes its folders from the queue. Both ways end
 * in Finish, which queues the subfolders and wakes a waiting walk.
 */
#include "search/DiveScout.h"

#include "files/archives/ArchiveTypes.h"
#include "platform/FindFile.h"
#include "platform/PathRules.h"

#include <utility>

namespace {

// The case the dive gives the folders and names it visits.
void ApplyVisitCase(CDString& text) {
    ApplyPathCase(text.GetBuffer(text.GetLength()));
    text.ReleaseBuffer();
}

} // namespace

CDiveScout::CDiveScout(const Walk& walk, Listed listed, FoundFile found, FoldersWaiting waiting)
    : walk_(walk), types_(walk.types), listed_(std::move(listed)), found_(std::move(found)),
      waiting_(std::move(waiting)) {
    PrepareWalker(walker_);
}

// The files a worker opens take their status from the open file; an archive is opened by
// the dive, which wants it whole.
void CDiveScout::PrepareWalker(CDirWalker& walker) const {
    walker.filter = walk_.filter;
    walker.namedFiles = !walk_.archives;
}

bool CDiveScout::Run() {
    // The root is never queued, so Await finds it waiting and reads it on this thread.
    auto root = std::make_shared<Reading>();
    root->folder = walk_.folder;
    return Folder(std::move(root));
}

bool CDiveScout::Folder(std::shared_ptr<Reading> reading) {
    Await(*reading);
    CDFile dir(reading->folder);
    ApplyVisitCase(dir.path);
    for (const std::shared_ptr<const CWalkListing>& listing : reading->files) {
        if (!listed_(listing))
            return false;
        for (std::size_t k = 0; k < listing->Size(); ++k) {
            listing->Fill(k, entry_);
            if (!Found(dir, entry_.name))
                return false;
        }
    }
    if (reading->subfolders && !listed_(reading->subfolders))
        return false;
    // The queue holds weak pointers, so this vector is what keeps the unvisited subfolders alive
    // once their parent is dropped.
    std::vector<std::shared_ptr<Reading>> children = std::move(reading->children);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        --readAhead_;
    }
    // Frees this folder's listings before the descent, unless a callback kept them, so a deep tree
    // does not hold those of every level.
    reading.reset();
    if (HasFolderToRead())
        waiting_();
    for (std::shared_ptr<Reading>& child : children)
        if (!Folder(std::move(child)))
            return false;
    return true;
}

// A folder nobody has begun is read here; one a worker reads is waited for.
void CDiveScout::Await(Reading& reading) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (reading.state == Reading::State::waiting) {
        reading.state = Reading::State::reading;
        // Read ends in Finish, which locks the same mutex; holding it here would deadlock.
        lock.unlock();
        Read(reading, walker_);
        return;
    }
    read_.wait(lock, [&reading] { return reading.state == Reading::State::read; });
}

bool CDiveScout::HasFolderToRead() {
    std::lock_guard<std::mutex> lock(mutex_);
    while (!toRead_.empty()) {
        std::shared_ptr<Reading> next = toRead_.front().lock();
        // Entries already begun or expired are dropped until one still waits; that one stays
        // queued for ReadAhead, and the count alone decides.
        if (next && next->state == Reading::State::waiting)
            return readAhead_ < kFoldersAhead;
        toRead_.pop_front();
    }
    return false;
}

bool CDiveScout::ReadAhead(CDirWalker& walker) {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!toRead_.empty() && readAhead_ < kFoldersAhead) {
        // This shared pointer keeps the folder alive during the read, even if the walk stops and
        // lets go of it.
        std::shared_ptr<Reading> next = toRead_.front().lock();
        toRead_.pop_front();
        if (!next || next->state != Reading::State::waiting)
            continue;
        next->state = Reading::State::reading;
        lock.unlock();
        Read(*next, walker);
        return true;
    }
    return false;
}

// The whole list of subfolders is made before the first is walked, as the dive's walker
// takes it in one piece.
void CDiveScout::Read(Reading& reading, CDirWalker& walker) {
    ScopedFolderReadReuse readOnce;
    CDFile dir(reading.folder);
    ApplyVisitCase(dir.path);
    // The first empty type ends the list, so two patterns give two listings, in that order.
    for (int i = 0;; ++i) {
        CDString type = types_.GetAt(i);
        if (type.IsEmpty())
            break;
        dir.SetFileName(type);
        auto listing = std::make_shared<CWalkListing>(dir.path, true);
        walker.ListInto(dir.path, true, *listing, walk_.stop);
        reading.files.push_back(std::move(listing));
    }
    if (walk_.subfolders) {
        dir.SetFileName("*.*");
        auto listing = std::make_shared<CWalkListing>(dir.path, false);
        walker.ListInto(dir.path, false, *listing, walk_.stop);
        CDString folder = dir.GetDirectory();
        FindRecord entry;
        for (std::size_t k = 0; k < listing->Size(); ++k) {
            listing->Fill(k, entry);
            if (!(entry.attributes & FileAttr::Folder))
                continue;
            auto child = std::make_shared<Reading>();
            child->folder = folder;
            child->folder += entry.name;
            child->folder += kPathSeparator;
            reading.children.push_back(std::move(child));
        }
        reading.subfolders = std::move(listing);
    }
    Finish(reading);
}

// The subfolders go to the front of the folders to read, in walk order: the walk takes them
// next.
void CDiveScout::Finish(Reading& reading) {
    // Taken before the state changes: once it is read, the walk may move the children away.
    bool queued = !reading.children.empty();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // With B and C queued, reading A with subfolders A1 and A2 gives A1, A2, B, C.
        toRead_.insert(toRead_.begin(), reading.children.begin(), reading.children.end());
        // Set last, under the lock, because the walk reads the listings without locking once it
        // sees this state.
        reading.state = Reading::State::read;
        ++readAhead_;
    }
    read_.notify_all();
    if (queued)
        waiting_();
}

bool CDiveScout::Found(CDFile& dir, const char* foundName) {
    CDString name = foundName;
    ApplyVisitCase(name);
    dir.SetFileName(name);
    CDFile current;
    current.SetPath(dir);
    return found_(current.path, walk_.archives && IsArchiveExtension(current.GetExtension()));
}
