#pragma once
// The shared step of every native: the host may call from any thread, so the work is posted to the
// main thread and runs there against the handlers the game registered. A native whose handler is not
// registered is logged by name (never with its arguments, which may carry tokens) and dropped.
#include <utility>

#include "engine/base/Log.h"
#include "engine/director/MainThreadQueue.h"

namespace host::detail {

template <class H, class... A>
bool run(const H& handler, A&&... args) {
    if (!handler) return false;
    handler(std::forward<A>(args)...);
    return true;
}

// `handlers` is a long-lived table (a static of the natives' class).
template <class Handlers, class F>
void onMain(const char* name, const Handlers& handlers, F work) {
    eng::MainThreadQueue::getInstance().post([name, &handlers, work = std::move(work)]() {
        if (!work(handlers)) eng::log("native %s: no handler", name);
    });
}

}  // namespace host::detail
