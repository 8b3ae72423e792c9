#pragma once
// Work handed to the main thread by any thread; the director drains it once per step, first in
// first out, also while animation is stopped. Tasks posted during a drain wait for the next one.
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace eng {

class MainThreadQueue {
  public:
    static MainThreadQueue& getInstance();

    void post(std::function<void()> task);
    // Main thread only. Returns the number of tasks run.
    size_t drain();
    size_t pending() const;
    void clear();

  private:
    MainThreadQueue() = default;
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

}  // namespace eng
