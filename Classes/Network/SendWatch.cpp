#include "Network/SendWatch.h"

namespace {
// Set once while the program starts, before any socket sends.
SendWatch current;
}  // namespace

void watchSends(SendWatch watch) {
    current = watch;
}

const SendWatch& sendWatch() {
    return current;
}
