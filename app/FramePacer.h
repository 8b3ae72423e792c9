#pragma once
// Keeps the paced host's game time with the clock. The servers count real time and the game's clock
// is their time moved on by the frames' time, so every interval the clock moves is stepped: a frame
// that came late on a busy machine runs the steps it missed at once (drawn once), instead of losing
// them. The steps stay one frame interval long, as in the fast mode: the game's clock takes at most
// one second from a frame and drops the rest, so one long step would still lose the clock's time.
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
    // A longer standstill is the loop stopped (a debugger, a suspended process), not a late frame:
    // catching it all up would run minutes of game in a burst. Only this much is stepped; for the rest
    // the game's clock stands still, as it does while the phone keeps the loop stopped.
    static constexpr double kLongestCatchUp = 10.0;

    struct Frame {
        long steps = 1;      // steps of the frame interval due now
        double skipped = 0;  // seconds of a standstill that are not stepped
    };

    explicit FramePacer(Source source = Source::real());

    // Waits until the next step is due, then says how many are due (more than one after a late
    // frame). The first frame is due at once. A changed interval counts from the frame it came in.
    Frame next(double interval);

  private:
    Source source_;
    bool started_ = false;
    Clock::time_point origin_;  // when step 0 of the current interval was due
    Clock::duration interval_{};
    long stepped_ = 0;  // steps given since origin_
};
