// The threads of a parallel dive. A walk ahead (DiveScout) makes the folder searches of the
// dive's walk, which takes them as listings instead of reading the folders again, and names
// the files that walk will find, in the same order; workers search them into values
// (DocumentHits), at most a fixed window of files ahead of the dive; the dive takes each value
// when its own walk reaches the file and hands it to the results, so they get the values in
// walk order whatever the number of threads. Everything that reaches the results happens on
// the dive's thread: here documents are only read and matched.
//
// What a worker is given is a path and a slot (CSearchedAhead); what it gives back is the
// slot's outcome and value, with the status of the file it opened (the walk ahead names
// regular files by their folder entry alone, see CDirWalker::namedFiles). The dive reads a
// searched slot without taking the lock, and gives slots back to the walk ahead a batch at a
// time; workers wake it only while it waits. A document source that yields more than files (archive
// members) fits in by naming each document to the workers in walk order and letting a worker open
// it.
#pragma once

#include "platform/StopToken.h"
#include "search/DiveScout.h"
#include "search/DiveWorker.h"
#include "search/SearchedAhead.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class FindSpec;

class CDivePool : public IListingFeed {
public:
    static constexpr int kWindow = 128; // files searched ahead of the dive at most
    // Folder searches made ahead of the dive at most (folders without files take no room
    // in the window).
    static constexpr std::size_t kListings = 1024;

    struct Setup {
        CDiveScout::Walk walk;
        DiveReading reading;
        int workers = 1;
        CStopToken* stop = nullptr; // the dive's: a wait for a worker ends when it is asked
    };

    explicit CDivePool(const Setup& setup);
    ~CDivePool() override;
    CDivePool(const CDivePool&) = delete;
    CDivePool& operator=(const CDivePool&) = delete;

    // Prepares every worker on this thread, then starts the threads, as many workers as the
    // system lets start. False when a worker cannot be prepared, or not even the walk ahead
    // and one worker start: the dive then searches alone.
    bool Start(FindSpec& findSpec);

    // The `index`-th file the dive's walk found (counting from 0), which that walk names
    // `path`, once a worker has searched it. Null when the dive is to search the document
    // itself, and for good once the two walks disagree. The files before `index` that were
    // not taken are dropped. A slot given must be handed back with Release before the next
    // Take.
    CSearchedAhead* Take(int index, const CDString& path);
    void Release();
    // The dive is done with every file up to `index`, taken or not (an archive, a file it
    // did not search).
    void Pass(int index);

    // The walk ahead's listing of the dive walker's next search for files; null for a search
    // for subfolders, and once the walks disagree or the walk ahead gave up: the walker then
    // reads the folder itself.
    std::shared_ptr<const CWalkListing> NextListing(const char* searchPath,
                                                    bool filesOnly) override;
    // How many folder searches the dive took from the walk ahead.
    int ListingsTaken() const { return listingsTaken_; }

    // Every thread stops within a block of reading (or a folder entry of the walk ahead) and
    // is joined; nothing more is taken. A stop of the dive stops them just as soon.
    void Stop();

private:
    bool Offer(const CDString& path, bool leftToDive);
    bool WaitForRoom();
    bool Publish(std::shared_ptr<const CWalkListing> listing);
    void Lose();
    void Walk();
    void Work(CDiveWorker& worker);
    void ReadFolderAhead(CDirWalker& walker);
    void FoldersWaiting();
    // False when the system refused the thread.
    template <class Body> bool StartThread(Body body);
    bool Ready(int index) const;
    void WakeOneWorker();
    void WakeForWaitingFiles(std::unique_lock<std::mutex>& lock);
    bool WaitForTheDive(int index);
    void WakeForTheDive();
    static constexpr std::chrono::milliseconds kStopCheck{20};
    void Done();
    void GiveBack();
    CSearchedAhead& Slot(int index) { return slots_[static_cast<std::size_t>(index % kWindow)]; }
    const CSearchedAhead& Slot(int index) const {
        return slots_[static_cast<std::size_t>(index % kWindow)];
    }

    CStopToken stop_; // the pool's, also requested whenever the dive's is
    CStopToken& diveStop_;
    const bool folderListings_; // the dive takes the walk ahead's listings of subfolders too
    std::mutex mutex_;
    std::condition_variable work_;  // a file was offered, or the walk ended
    std::condition_variable room_;  // the dive is done with a file or took a listing
    std::condition_variable ready_; // a file was searched, a listing made, or the walk ended
    std::vector<CSearchedAhead> slots_;
    std::deque<std::shared_ptr<const CWalkListing>> listings_; // made ahead, not yet taken
    int listingsTaken_ = 0;
    // Files named by the walk ahead; the slots below it are filled (written under the
    // mutex, read by the dive without it).
    std::atomic<int> offered_{0};
    int roomUntil_ = 0;   // the walk ahead's own: it may fill the slots below this file
    int wakeChecked_ = 0; // the walk ahead's own: files offered when it last woke a worker
    int claimed_ = 0;     // files a worker has begun
    int taken_ = 0;       // files the dive is done with and gave back to the walk ahead
    int done_ = 0;        // the dive's own: files it is done with, given back or not
    // The dive gives back this many slots at once (or all when it waits).
    static constexpr int kGiveBack = 16;
    std::atomic<bool> diveWaiting_{false}; // workers tell it of each value meanwhile
    int asleep_ = 0;                       // workers waiting for files
    int wakesOwed_ = 0;                    // of them, woken but not yet running
    // Small files are searched faster than a sleeping worker wakes up: a worker is woken when
    // this many files wait (or the walk ahead stops or ends), and takes its share of those
    // waiting, at most this many.
    static constexpr int kWakeBatch = 8;
    bool walkEnded_ = false;
    bool lost_ = false; // the walks disagree (the dive's own)
    CDiveScout scout_;
    std::vector<std::unique_ptr<CDiveWorker>> workers_;
    std::vector<std::thread> threads_;
};
