#include "FramePacer.h"

#include <algorithm>
#include <thread>

FramePacer::Source FramePacer::Source::real() {
    return {[] { return Clock::now(); }, [](Clock::time_point at) { std::this_thread::sleep_until(at); }};
}

FramePacer::FramePacer(Source source) : source_(std::move(source)) {}

FramePacer::Frame FramePacer::next(double interval) {
    Frame frame;
    frame.dt = interval;
    Clock::time_point now = source_.now();
    if (!started_) {
        started_ = true;
        last_ = now;
        return frame;
    }
    if (interval > 0) {
        const Clock::time_point due =
            last_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval));
        if (now < due) {
            source_.sleepUntil(due);
            now = std::max(source_.now(), due);
        }
    }
    frame.dt = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    if (frame.dt > kLongestFrame) {
        frame.skipped = frame.dt - kLongestFrame;
        frame.dt = kLongestFrame;
    }
    return frame;
}
