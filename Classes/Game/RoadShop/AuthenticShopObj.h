#pragma once
// The password-lock state of the player's road-side shop.

class AuthenticShopObj {
  public:
    // State 0 none, 1 locked, 2 opened, 3 forgotten-password wait, with the end of that wait.
    void init(int state, long long waitEnd);
    bool isCreatedLock() const { return lockState != 0; }
    bool isLockingShop() const { return lockState == 1; }
    bool isForgetingPass() const { return lockState == 3; }
    // Game-clock time at which the forgotten-password wait ends.
    long long getTimeNextPass() const { return waitEnd; }
    // Ends a forgotten-password wait that is over.
    void doCheckDoneTimeForgetPass();

  private:
    int lockState = 0;
    long long waitEnd = 0;
};
