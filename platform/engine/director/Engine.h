#pragma once
// Engine-wide lifecycle: purge hooks of the engine's caches and worker threads (run when the director
// ends and on reset), and the full reset that gives every test a clean engine inside one process.
#include <functional>

namespace eng {

class Engine {
  public:
    // A cache or worker registers when it is created; hooks run once, in registration order, and
    // are then forgotten (a re-created instance registers again).
    static void addPurgeHook(std::function<void()> hook);
    static void runPurgeHooks();

    // Director, dispatchers, scheduler, actions, main-thread queue, autorelease pool, purge hooks,
    // file utilities and the user-default store, all back to their start state.
    static void reset();
};

}  // namespace eng
