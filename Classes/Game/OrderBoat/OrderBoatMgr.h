#pragma once
// The order boat's crates and departures; held by the order manager.

class OrderBoatMgr {
  public:
    // Requests the boat orders of that farm (6001).
    void sendGetDataOrder(int userId, char a, char b);
    // Once per game-clock second, from the order manager.
    void updateTime() {}
    // Before another farm is built.
    void clean() {}
};
