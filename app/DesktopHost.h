#pragma once
// Plays the phone's host on the desktop: sets up the view and the folders, creates and launches the
// application, steps the director at its frame interval (paced: as often as the clock moved), drives
// the background and foreground callbacks, plays a touch script or shows the game in a window where
// the mouse is the finger, and tears everything down at the end.
#include <functional>

#include "FramePacer.h"
#include "HostOptions.h"

namespace eng {
class Application;
}

class DesktopHost {
  public:
    using Factory = std::function<eng::Application*()>;

    // Returns the process exit code: 0, 1 when the game cannot start, 3 when the touch script failed.
    // A paced run (--realtime, the window) keeps to `clock`.
    static int run(const HostOptions& options, const Factory& makeApplication,
                   const FramePacer::Source& clock = FramePacer::Source::real());

    // The host's frame interval until the application sets its own.
    static constexpr double kFrameInterval = 0.025;
};
