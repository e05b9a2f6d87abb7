#include "search/DivePool.h"

#include "platform/Ports.h"
#include "platform/StopToken.h"

#include <algorithm>
#include <new>
#include <system_error>

CDivePool::CDivePool(const Setup& setup)
    : stop_(setup.stop), diveStop_(*setup.stop), folderListings_(!setup.walk.archives),
      slots_(kWindow),
      scout_(
          [&] {
              CDiveScout::Walk walk = setup.walk;
              walk.stop = &stop_;
              return walk;
          }(),
          [this](std::shared_ptr<const CWalkListing> listing) {
              return Publish(std::move(listing));
          },
          [this](const CDString& path, bool leftToDive) { return Offer(path, leftToDive); },
          [this] { FoldersWaiting(); }) {
    for (int i = 0; i < setup.workers; ++i)
        workers_.push_back(std::make_unique<CDiveWorker>(stop_, setup.reading));
}

CDivePool::~CDivePool() {
    Stop();
}

// Under a memory or process limit not every thread may start: the dive goes on with the
// workers that did, and alone when not even the walk ahead and one worker run.
bool CDivePool::Start(FindSpec& findSpec) {
    for (auto& worker : workers_)
        if (!worker->Prepare(findSpec))
            return false;
    if (!StartThread([this] { Walk(); }))
        return false;
    int started = 0;
    for (auto& worker : workers_) {
        if (!StartThread([this, &worker] { Work(*worker); }))
            break;
        ++started;
    }
    if (started > 0)
        return true;
    Stop();
    return false;
}

template <class Body> bool CDivePool::StartThread(Body body) {
    try {
        threads_.emplace_back(std::move(body));
    } catch (const std::system_error&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void CDivePool::Stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_.Request();
    }
    work_.notify_all();
    room_.notify_all();
    ready_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
    threads_.clear();
}

// What the walk ahead logs (unreadable folders, names without a CP932 form) goes into its
// listings, which the dive's walker logs when it takes them; the dive meets the same trouble
// itself where this walk gives up.
void CDivePool::Walk() {
    ScopedThreadLog quiet(nullptr);
    try {
        scout_.Run();
    } catch (...) {
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        walkEnded_ = true;
    }
    work_.notify_all();
    ready_.notify_all();
}

bool CDivePool::Publish(std::shared_ptr<const CWalkListing> listing) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (listings_.size() >= kListings) {
        WakeForWaitingFiles(lock);
        room_.wait(lock, [this] { return stop_.Requested() || listings_.size() < kListings; });
    }
    if (stop_.Requested())
        return false;
    listings_.push_back(std::move(listing));
    lock.unlock();
    ready_.notify_all();
    return true;
}

std::shared_ptr<const CWalkListing> CDivePool::NextListing(const char* searchPath, bool filesOnly) {
    std::unique_lock<std::mutex> lock(mutex_);
    ready_.wait(lock, [this] { return lost_ || !listings_.empty() || walkEnded_; });
    if (lost_ || listings_.empty())
        return nullptr;
    std::shared_ptr<const CWalkListing> listing = std::move(listings_.front());
    listings_.pop_front();
    if (!listing->IsFor(searchPath, filesOnly)) {
        lock.unlock();
        Lose();
        return nullptr;
    }
    room_.notify_one();
    // A dive that searches archives may make folders in its area as it goes (copies kept):
    // it lists subfolders itself when it gets there, so that such a folder is still walked
    // (the walks then disagree, and the dive goes on alone). A dive without archives makes
    // none, and takes the listing.
    if (!filesOnly && !folderListings_)
        return nullptr;
    ++listingsTaken_;
    return listing;
}

// The walk ahead takes the lock only when the room it knew of is used up and once per batch
// of files, to wake a worker: the slots from offered_ up to roomUntil_ are its own.
bool CDivePool::Offer(const CDString& path, bool leftToDive) {
    int index = offered_.load(std::memory_order_relaxed);
    if (index >= roomUntil_ && !WaitForRoom())
        return false;
    if (stop_.Requested())
        return false;
    Slot(index).Start(index, path, leftToDive);
    offered_.store(index + 1, std::memory_order_release);
    if (index + 1 - wakeChecked_ >= kWakeBatch) {
        wakeChecked_ = index + 1;
        std::lock_guard<std::mutex> lock(mutex_);
        if (offered_ - claimed_ >= kWakeBatch)
            WakeOneWorker();
    }
    return true;
}

// A full window is waited on until half of it is free: the walk ahead then wakes once per
// half window, not once per file the dive is done with.
bool CDivePool::WaitForRoom() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (offered_ - taken_ >= kWindow) {
        WakeForWaitingFiles(lock);
        room_.wait(lock, [this] { return stop_.Requested() || offered_ - taken_ <= kWindow / 2; });
    }
    roomUntil_ = taken_ + kWindow;
    return !stop_.Requested();
}

// A worker woken and not yet running still counts as asleep: it is not woken twice.
void CDivePool::WakeOneWorker() {
    if (asleep_ > wakesOwed_) {
        ++wakesOwed_;
        work_.notify_one();
    }
}

// Before the walk ahead waits for the dive, the files it named are given to the workers, even
// fewer than a batch: the dive may be waiting for one of them.
void CDivePool::WakeForWaitingFiles(std::unique_lock<std::mutex>&) {
    if (claimed_ < offered_ && asleep_ > wakesOwed_) {
        wakesOwed_ = asleep_;
        work_.notify_all();
    }
}

// A worker takes a share of the files waiting, at most a batch: when few wait, every worker
// gets some. It tells the dive of each value only when the dive waits for one.
void CDivePool::Work(CDiveWorker& worker) {
    CDirWalker walker;
    scout_.PrepareWalker(walker);
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        if (stop_.Requested())
            return;
        if (claimed_ == offered_) {
            if (walkEnded_)
                return;
            if (scout_.HasFolderToRead()) {
                lock.unlock();
                ReadFolderAhead(walker);
                lock.lock();
                continue;
            }
            // Every wake-up counts against the wakes owed, and everything is looked at again.
            ++asleep_;
            work_.wait(lock);
            --asleep_;
            wakesOwed_ = std::max(0, wakesOwed_ - 1);
            continue;
        }
        int first = claimed_;
        int share = (offered_ - first) / static_cast<int>(workers_.size());
        claimed_ = first + std::clamp(share, 1, kWakeBatch);
        int end = claimed_;
        lock.unlock();
        for (int index = first; index < end && !stop_.Requested(); ++index) {
            CSearchedAhead& ahead = Slot(index);
            ahead.outcome.store(worker.Search(ahead));
            if (diveWaiting_.load()) {
                std::lock_guard<std::mutex> wake(mutex_);
                ready_.notify_all();
            }
        }
        lock.lock();
    }
}

// What a folder read ahead logs goes into its listings, as the walk ahead's own.
void CDivePool::ReadFolderAhead(CDirWalker& walker) {
    ScopedThreadLog quiet(nullptr);
    scout_.ReadAhead(walker);
}

void CDivePool::FoldersWaiting() {
    std::lock_guard<std::mutex> lock(mutex_);
    WakeOneWorker();
}

bool CDivePool::Ready(int index) const {
    return index < offered_.load() &&
           Slot(index).outcome.load() != CSearchedAhead::Outcome::pending;
}

// The dive is done with its oldest file. The slot is given back to the walk ahead with
// others at once, not one by one.
void CDivePool::Done() {
    Slot(done_).Done();
    ++done_;
    if (done_ - taken_ >= kGiveBack)
        GiveBack();
}

void CDivePool::GiveBack() {
    std::lock_guard<std::mutex> lock(mutex_);
    taken_ = done_;
    if (offered_ - taken_ <= kWindow / 2)
        room_.notify_one();
}

CSearchedAhead* CDivePool::Take(int index, const CDString& path) {
    for (;;) {
        if (lost_ || index < done_ || !WaitForTheDive(done_))
            break;
        if (done_ < index) {
            Done();
            continue;
        }
        CSearchedAhead& ahead = Slot(index);
        if (ahead.path != path)
            break;
        if (ahead.outcome.load(std::memory_order_acquire) == CSearchedAhead::Outcome::handOver)
            return &ahead;
        Done();
        return nullptr;
    }
    Lose();
    return nullptr;
}

// The walk ahead gave up, or the two walks disagree: from here on the dive searches alone.
void CDivePool::Lose() {
    lost_ = true;
    Stop();
}

void CDivePool::Pass(int index) {
    while (!lost_ && done_ <= index && WaitForTheDive(done_))
        Done();
}

// True once the file `index` is searched; false when it never will be (the walk ended
// before it, or the dive or the pool was stopped). Without waiting when it is searched
// already; else the slots the dive is done with go back to the walk ahead first.
// The dive waits on its own thread, in the desktop program the window's, which pumps no
// messages meanwhile: while a worker reads a large document, a stop request (as Ctrl+C
// makes) or an Esc held down ends the wait, and the dive stops at its next check.
bool CDivePool::WaitForTheDive(int index) {
    if (Ready(index))
        return !diveStop_.Requested();
    std::unique_lock<std::mutex> lock(mutex_);
    taken_ = done_;
    if (offered_ - taken_ <= kWindow / 2)
        room_.notify_one();
    diveWaiting_.store(true);
    auto turn = [this, index] {
        return stop_.Requested() || Ready(index) || (walkEnded_ && index >= offered_);
    };
    while (!ready_.wait_for(lock, kStopCheck, turn)) {
        WakeForTheDive();
        lock.unlock();
        bool escape = !diveStop_.Requested() && KeyState().IsDown(Key::Escape);
        lock.lock();
        if (escape)
            diveStop_.Request();
        if (diveStop_.Requested())
            break;
    }
    diveWaiting_.store(false);
    // The pool's token follows the dive's: a stopped dive takes nothing more, not even a
    // file a worker is still reading.
    return !diveStop_.Requested() && Ready(index);
}

// A file the dive has waited for a while is given to a worker even when fewer than a batch
// wait: the walk ahead may be slow to name more.
void CDivePool::WakeForTheDive() {
    if (taken_ < offered_ && claimed_ <= taken_)
        WakeOneWorker();
}

void CDivePool::Release() {
    Done();
}
