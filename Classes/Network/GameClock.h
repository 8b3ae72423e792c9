#pragma once
// The game clock, in server seconds: the time base of every timer of the game. It lives at the bottom
// of the layers so that each of them reads the one clock; the session hands it its source once at
// start-up (Game::wireLowerLayers).
#include <functional>

struct GameClock {
    // Unset, the clock reads 0.
    static std::function<long long()> source;

    // Kept within +-2^62, so that a time plus or minus a wait from the server cannot overflow.
    static long long now();
};
