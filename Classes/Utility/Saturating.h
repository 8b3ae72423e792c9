#pragma once
// Arithmetic on counts that come from the server. The sum, difference or product is taken in 64 bits,
// where two ints cannot overflow, and brought back into the int range at its nearer end: a reward of
// 2147483647 gold leaves the player at the most an int holds instead of wrapping to a debt.
#include <climits>

namespace sat {

inline int toInt(long long v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

inline int add(int a, int b) {
    return toInt(static_cast<long long>(a) + b);
}
inline int sub(int a, int b) {
    return toInt(static_cast<long long>(a) - b);
}
inline int mul(int a, int b) {
    return toInt(static_cast<long long>(a) * b);
}
inline int neg(int a) {
    return toInt(-static_cast<long long>(a));
}

// a += b, saturated.
inline void addTo(int& a, int b) {
    a = add(a, b);
}

// An amount with a bonus of `percent` on top, amount × (100 + percent) / 100 truncated, in 64 bits: no
// int amount or percent overflows it.
inline long long withPercent(int amount, int percent) {
    return static_cast<long long>(amount) * (100LL + percent) / 100;
}

// a - b of two 64-bit values (times, mostly), at the nearer end of the 64-bit range where it would
// leave it.
inline long long sub64(long long a, long long b) {
    long long out = 0;
    if (__builtin_sub_overflow(a, b, &out)) return b < 0 ? LLONG_MAX : LLONG_MIN;
    return out;
}

// a / b, or `otherwise` where the quotient does not exist (b is 0) or leaves 64 bits.
inline long long divOr(long long a, long long b, long long otherwise) {
    if (b == 0 || (b == -1 && a == LLONG_MIN)) return otherwise;
    return a / b;
}

// A time of the game clock from the server (whole seconds, in 64 bits) brought within +-2^62, where
// its sum or difference with the clock, another such time or an int duration cannot overflow.
inline long long boundTime(long long t) {
    constexpr long long kLimit = 1LL << 62;
    return t > kLimit ? kLimit : t < -kLimit ? -kLimit : t;
}

}  // namespace sat
