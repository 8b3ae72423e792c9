/*
 * Reads the time source and clamps it; without a source the time is 0.
 */
#include "Network/GameClock.h"

std::function<long long()> GameClock::source;

long long GameClock::now() {
    constexpr long long kLimit = 1LL << 62;
    const long long t = source ? source() : 0;
    return t > kLimit ? kLimit : t < -kLimit ? -kLimit : t;
}
