#pragma once
// One background thread running jobs in the order they were posted (the image decoder and the HTTP
// client each own one). Stopping lets the jobs already posted run to their end with stopping() true,
// so each can hand back what it holds instead of being dropped, then joins the thread.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace eng {

class WorkerThread {
  public:
    WorkerThread() = default;
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Starts the thread on first use.
    void post(std::function<void()> job);
    // True when every posted job has finished, waiting at most `seconds`.
    bool waitUntilIdle(double seconds);
    void stop();
    const std::atomic<bool>& stopping() const { return stopping_; }

  private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace eng
