/*
 * Runs queued jobs one at a time on a thread started by the first post, with one mutex guarding
 * the queue and the busy flag.
 */
#include "engine/image/WorkerThread.h"

#include <chrono>

namespace eng {

WorkerThread::~WorkerThread() {
    stop();
}

void WorkerThread::post(std::function<void()> job) {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back(std::move(job));
    if (!thread_.joinable() && !stopping_) thread_ = std::thread(&WorkerThread::run, this);
    wake_.notify_one();
}

void WorkerThread::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping with nothing left
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        // Set under the same lock as the pop, so a waiter cannot see an empty queue and take the
        // popped job for finished.
        busy_ = true;
        // Released during the job so that others can post or wait meanwhile, and the job itself
        // may post.
        lock.unlock();
        job();
        lock.lock();
        busy_ = false;
        idle_.notify_all();
    }
}

bool WorkerThread::waitUntilIdle(double seconds) {
    std::unique_lock<std::mutex> lock(mutex_);
    return idle_.wait_for(lock, std::chrono::duration<double>(seconds),
                          [this] { return jobs_.empty() && !busy_; });
}

void WorkerThread::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        wake_.notify_all();
    }
    if (thread_.joinable()) thread_.join();
    // Jobs posted after the thread ended, or with no thread ever started, still run to hand back
    // what they hold.
    std::deque<std::function<void()>> left;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        left.swap(jobs_);
    }
    // Run on the caller's thread without the lock, so a job that posts does not deadlock.
    for (auto& job : left) job();
}

}  // namespace eng
