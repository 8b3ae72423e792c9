#pragma once
// Collects the lines the engine logs while it lives (or until stop()), then restores the default sink.
// Lines may come from worker threads: the sink and the queries take a lock.
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace testsupport {

class LogCapture {
  public:
    LogCapture() {
        eng::setLogSink([this](eng::LogLevel, const std::string&, const std::string& line) {
            std::lock_guard<std::mutex> lock(mutex);
            lines.push_back(line);
        });
    }
    ~LogCapture() { stop(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Lines logged from now on go to the default sink again; those caught so far stay.
    void stop() {
        if (!capturing) return;
        capturing = false;
        eng::setLogSink(nullptr);
    }
    // Some line holds the text.
    bool has(const std::string& text) const { return count(text) > 0; }
    // The lines that hold the text.
    size_t count(const std::string& text) const {
        std::lock_guard<std::mutex> lock(mutex);
        size_t n = 0;
        for (const std::string& line : lines) n += line.find(text) != std::string::npos;
        return n;
    }
    void clear() {
        std::lock_guard<std::mutex> lock(mutex);
        lines.clear();
    }
    // Every line, each ended by a newline.
    std::string text() const {
        std::lock_guard<std::mutex> lock(mutex);
        std::string all;
        for (const std::string& line : lines) all += line + "\n";
        return all;
    }

    // Read it once the threads that log have finished, or through the queries above.
    std::vector<std::string> lines;

  private:
    mutable std::mutex mutex;
    bool capturing = true;
};

}  // namespace testsupport
