#pragma once
// The password-lock state of the player's road-side shop.

class AuthenticShopObj {
  public:
    // State 0 none, 1 locked, 2 opened, 3 forgotten-password wait, with the end of that wait.
    void init(int state, long long waitEnd);
};
