/*
 * Counts steps on a fixed grid from an origin instead of sleeping a set time per frame, so small
 * delays do not add up.
 */
#include "FramePacer.h"

#include <algorithm>
#include <cmath>
#include <thread>

FramePacer::Source FramePacer::Source::real() {
    return {[] { return Clock::now(); }, [](Clock::time_point at) { std::this_thread::sleep_until(at); }};
}

FramePacer::FramePacer(Source source) : source_(std::move(source)) {}

FramePacer::Frame FramePacer::next(double interval) {
    Frame frame;
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval));
    if (!(interval > 0) || step.count() <= 0) return frame;  // nothing to pace to
    Clock::time_point now = source_.now();
    if (!started_) {
        started_ = true;
        origin_ = now;
        interval_ = step;
        stepped_ = 1;
        return frame;
    }
    if (step != interval_) {
        // The origin moves to when the next step was due at the old interval, so that step keeps
        // its time.
        origin_ += interval_ * stepped_;
        interval_ = step;
        stepped_ = 0;
    }
    const Clock::time_point due = origin_ + interval_ * stepped_;
    if (now < due) {
        source_.sleepUntil(due);
        // Should the sleep end early, this still leaves at least one step due.
        now = std::max(source_.now(), due);
    }
    // Step k is due at origin_ + k intervals: every step whose time has come and was not given yet.
    long steps = static_cast<long>((now - origin_) / interval_) + 1 - stepped_;
    const long longest = 1 + std::lround(kLongestCatchUp / interval);
    if (steps > longest) {
        frame.skipped = static_cast<double>(steps - longest) * interval;
        // Dropped steps must not fall due again. At 0.025 s the limit is 9 steps: with 20 due, 11
        // go and skipped is 0.275.
        origin_ += interval_ * (steps - longest);
        steps = longest;
    }
    stepped_ += steps;
    frame.steps = steps;
    return frame;
}
