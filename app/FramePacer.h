#pragma once
// Keeps the paced host's game time with the clock. The servers count real time and the game's clock
// is their time moved on by the frames' time, so the intervals the clock moved are stepped: a frame
// that came a little late on a busy machine runs the steps it missed at once (drawn once). The steps
// stay one frame interval long, as in the fast mode, so that a play goes the same way at any pace (a
// map that glides after a drag stops where it always does), and so that the game's clock, which
// takes at most one second from a frame and drops the rest, loses nothing.
//
// Only a little is made up in one frame: a server reply handled in the first of the made-up steps
// has its time moved on by all of them, time that had passed before it came. Making up a long
// frame whole (the farm load's, on a busy machine) put the game's clock seconds ahead of the servers',
// which then refused what the game asked for as too early. The rest of a longer frame is dropped, so
// that the game's clock trails the servers' instead, as a phone's does, whose game drops what
// passes one second in a frame.
#include <chrono>
#include <functional>

class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;
    // The clock the pacer reads and sleeps on (tests give one of their own).
    struct Source {
        std::function<Clock::time_point()> now;
        std::function<void(Clock::time_point)> sleepUntil;
        static Source real();
    };
    // The most a frame makes up; of a longer frame (a standstill: a debugger, a suspended process)
    // the rest is not stepped, and the game's clock stands still for it, as it does while the phone
    // keeps the loop stopped.
    static constexpr double kLongestCatchUp = 0.2;

    struct Frame {
        long steps = 1;      // steps of the frame interval due now
        double skipped = 0;  // seconds of a long frame that are not stepped
    };

    explicit FramePacer(Source source = Source::real());

    // Waits until the next step is due, then says how many are due (more than one after a late
    // frame: the frame's own and those it missed, up to kLongestCatchUp). The first frame is due at
    // once. A changed interval counts from the frame it came in.
    Frame next(double interval);

  private:
    Source source_;
    bool started_ = false;
    Clock::time_point origin_;  // when step 0 of the current interval was due
    Clock::duration interval_{};
    long stepped_ = 0;  // steps given since origin_
};
