#pragma once
// Paces the host's frames to a clock and says how long each one took, as a phone's engine does: the
// servers count real time and the game's clock is their time moved on by the frames' time, so a
// frame that came late on a busy machine is one long frame, not lost time. Late frames are not cut
// into made-up steps: a server reply handled in the first of them would have its time moved on by
// time that had passed before it came, and the game's clock would run ahead of the servers'.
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
    // A longer frame is the loop stopped (a debugger, a suspended process), not a slow one: it counts
    // as this long, so that what runs on game time (a touch script's lines, the game's own timers)
    // goes on at its pace afterwards. The game's clock stands still for the rest, as it does while
    // the phone keeps the loop stopped.
    static constexpr double kLongestFrame = 5.0;

    struct Frame {
        double dt = 0;       // the frame's time
        double skipped = 0;  // seconds of a standstill beyond kLongestFrame
    };

    explicit FramePacer(Source source = Source::real());

    // Waits until `interval` has passed since the last frame began, then begins the next: its time is
    // the clock's since the last began (the interval for the first, which begins at once).
    Frame next(double interval);

  private:
    Source source_;
    bool started_ = false;
    Clock::time_point last_;
};
