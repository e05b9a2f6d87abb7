#include "search/DivePool.h"

#include "platform/Ports.h"

CDivePool::CDivePool(const Setup& setup)
    : slots_(kWindow), scout_(setup.walk, [this](const CDString& path, bool leftToDive) {
          return Offer(path, leftToDive);
      }) {
    for (int i = 0; i < setup.workers; ++i)
        workers_.push_back(std::make_unique<CDiveWorker>(stop_, setup.reading));
}

CDivePool::~CDivePool() {
    Stop();
}

bool CDivePool::Start(FindSpec& findSpec) {
    for (auto& worker : workers_)
        if (!worker->Prepare(findSpec))
            return false;
    threads_.emplace_back([this] { Walk(); });
    for (auto& worker : workers_)
        threads_.emplace_back([this, &worker] { Work(*worker); });
    return true;
}

void CDivePool::Stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    work_.notify_all();
    room_.notify_all();
    ready_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
    threads_.clear();
}

// The dive's own walk logs what this walk meets (unreadable folders, names without a CP932
// form), and meets the same trouble where this one gives up.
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

bool CDivePool::Offer(const CDString& path, bool leftToDive) {
    std::unique_lock<std::mutex> lock(mutex_);
    room_.wait(lock, [this] { return stop_ || offered_ - taken_ < kWindow; });
    if (stop_)
        return false;
    Slot(offered_).Start(offered_, path, leftToDive);
    ++offered_;
    lock.unlock();
    work_.notify_one();
    return true;
}

void CDivePool::Work(CDiveWorker& worker) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        work_.wait(lock, [this] { return stop_ || claimed_ < offered_ || walkEnded_; });
        if (stop_ || claimed_ == offered_)
            return;
        CDocumentRecording& recording = Slot(claimed_++);
        lock.unlock();
        CDocumentRecording::Outcome outcome = worker.Search(recording);
        lock.lock();
        recording.outcome = outcome;
        ready_.notify_all();
    }
}

bool CDivePool::Ready(int index) const {
    return index < offered_ && Slot(index).outcome != CDocumentRecording::Outcome::pending;
}

// The dive is done with the oldest file: its slot takes the next file of the walk.
void CDivePool::Drop(std::unique_lock<std::mutex>&) {
    Slot(taken_).file.Abort();
    ++taken_;
    room_.notify_one();
}

CDocumentRecording* CDivePool::Take(int index, const CDString& path) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        if (lost_ || index < taken_)
            break;
        ready_.wait(lock, [this] { return Ready(taken_) || (walkEnded_ && taken_ >= offered_); });
        if (taken_ >= offered_)
            break;
        if (taken_ < index) {
            Drop(lock);
            continue;
        }
        CDocumentRecording& recording = Slot(index);
        if (recording.path != path)
            break;
        if (recording.outcome == CDocumentRecording::Outcome::replay)
            return &recording;
        Drop(lock);
        return nullptr;
    }
    // The file system changed between the walks, or the walk ahead gave up: from here on the
    // dive searches alone.
    lost_ = true;
    lock.unlock();
    Stop();
    return nullptr;
}

void CDivePool::Release() {
    std::unique_lock<std::mutex> lock(mutex_);
    Drop(lock);
}
