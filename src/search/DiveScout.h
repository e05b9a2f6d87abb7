// The walk ahead of a parallel dive: the same folder walk as the dive's, in the same order
// (the files of each type pattern, then each subfolder), without any of the dive's side
// effects. It hands over each folder search as a listing, which the dive's walker takes in
// place of its own search, and names every file found, so that workers can search the
// documents before the dive reaches them.
//
// The folders themselves are read by whichever thread gets to them first: each folder read
// queues its subfolders, which workers with nothing else to do read ahead (ReadAhead), the
// nearest in walk order first, at most kFoldersAhead folders ahead of the walk; the walk reads
// a folder itself when nobody has begun it. All searches of one folder are made by one thread
// on one walker, so that it reads the folder once and logs its trouble once, as a walk alone.
#pragma once

#include "core/text/CDString.h"
#include "files/CDFile.h"
#include "files/CDirWalker.h"
#include "files/CTokenList.h"
#include "files/WalkListing.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class CStopToken;

class CDiveScout {
public:
    struct Walk {
        CDString folder; // the search area, ending with a separator
        CDString types;  // the dive's type list
        bool subfolders = false;
        bool archives = false; // archives are searched inside: the dive opens them itself
        FileFilter filter;     // the dive walker's selection test
        const CStopToken* stop = nullptr; // ends a folder's listing between two entries
    };
    // Told each folder search made, before any of its files; false stops the walk.
    using Listed = std::function<bool(std::shared_ptr<const CWalkListing> listing)>;
    // Told each file found, its path and whether the dive opens it itself; false stops the
    // walk.
    using FoundFile = std::function<bool(const CDString& path, bool leftToDive)>;
    // Told (on any thread, with no lock of the walk held) that folders wait to be read ahead.
    using FoldersWaiting = std::function<void()>;

    static constexpr int kFoldersAhead = 64;

    CDiveScout(const Walk& walk, Listed listed, FoundFile found, FoldersWaiting waiting);

    // Walks the whole area; false when it was stopped.
    bool Run();

    // A walker set up as the walk's own, for a thread that reads folders ahead.
    void PrepareWalker(CDirWalker& walker) const;
    // True when a folder waits to be read ahead and there is room for it.
    bool HasFolderToRead();
    // Reads the next folder waiting with `walker`; false when none waits or there is no room.
    bool ReadAhead(CDirWalker& walker);

private:
    // All the searches of one folder: one listing per type, then its subfolders.
    struct Reading {
        enum class State { waiting, reading, read };
        CDString folder; // ending with a separator, in the case the walk gives it
        State state = State::waiting;
        std::vector<std::shared_ptr<const CWalkListing>> files;
        std::shared_ptr<const CWalkListing> subfolders; // none without subfolders
        std::vector<std::shared_ptr<Reading>> children;
    };

    bool Folder(std::shared_ptr<Reading> reading);
    void Await(Reading& reading);
    void Read(Reading& reading, CDirWalker& walker);
    void Finish(Reading& reading);
    bool Found(CDFile& dir, const char* foundName);

    Walk walk_;
    CTokenList types_;
    Listed listed_;
    FoundFile found_;
    FoldersWaiting waiting_;
    CDirWalker walker_;
    FindRecord entry_;

    std::mutex mutex_;
    std::condition_variable read_;              // a folder has been read
    std::deque<std::weak_ptr<Reading>> toRead_; // nearest in walk order first
    int readAhead_ = 0; // folders read that the walk has not yet gone through
};
