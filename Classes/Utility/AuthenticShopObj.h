#pragma once
// The password lock of the own road-side shop. The server keeps the lock and checks every password
// and answer; this object keeps the lock's state, the end of a forgotten-password wait and what the
// player typed during one lock dialog flow. Typed secrets stay in memory only until they are sent or
// the flow ends: they are never logged nor written anywhere, and are wiped when dropped.
#include <string>

#include "Utility/RequestsInFlight.h"

class ReceiveForgetPassShop;

enum State_Lock_Shop {
    LOCK_SHOP_NONE = 0,
    LOCK_SHOP_LOCKED = 1,
    LOCK_SHOP_OPENED = 2,
    LOCK_SHOP_WAITING = 3,
};

class AuthenticShopObj {
  public:
    AuthenticShopObj() = default;
    ~AuthenticShopObj();
    AuthenticShopObj(const AuthenticShopObj&) = delete;
    AuthenticShopObj& operator=(const AuthenticShopObj&) = delete;

    // From every successful player-information reply: the lock state and the wait end.
    void init(int state, long long waitEnd);
    void setStateLock(int lockState) { state = lockState; }
    int getStateLock() const { return state; }
    bool isCreatedLock() const { return state != LOCK_SHOP_NONE; }
    bool isLockingShop() const { return state == LOCK_SHOP_LOCKED; }
    bool isForgetingPass() const { return state == LOCK_SHOP_WAITING; }
    // Game-clock time at which the forgotten-password wait ends; 0 or less for none.
    long long getTimeNextPass() const { return waitEnd; }

    // The new password typed in a flow, and the current one typed in the change flow.
    void setPass(const std::string& typed);
    const std::string& getPass() const { return pass; }
    void setPassOld(const std::string& typed);
    const std::string& getPassOld() const { return passOld; }
    // Whether the repeated entry equals the new password typed before.
    bool compareHashPass(const std::string& typed) const;
    // Forgets both typed passwords.
    void forgetTyped();

    // Each sends its command at once; none waits for the reply or changes the state. These and the
    // reply of 1063 are the road shop's packets: they are written beside them, in
    // Game/RoadShop/AuthenticShopObjRequests.cpp.
    void sendCreateLock(const std::string& password, char question, const std::string& answer);
    void sendUnlockShop(const std::string& password);
    void sendClearPass(const std::string& password);
    void sendForgetPass();
    void sendNewPass(const std::string& newPassword, const std::string& oldPassword);
    void sendAnswerForgetPass(int question, const std::string& answer);
    void sendDoneTimeForgetPass();
    // Once the wait end has passed on the game clock: tells the server (1066) and drops the wait end
    // until the reply; a refusal brings it back.
    void doCheckDoneTimeForgetPass();

    // A lock reply (1060 to 1062, 1064 to 1066); only a success changes anything.
    void processAction(int command, int error);
    // The reply to a forgotten password (1063).
    void processForgetPass(const ReceiveForgetPassShop* reply);

    // The lock requests not answered yet, by command.
    RequestsInFlight requests;

  private:
    int state = LOCK_SHOP_NONE;
    std::string pass;
    std::string passOld;
    long long waitEnd = 0;
    // The wait end reported with 1066 while its reply is awaited.
    long long reportedWaitEnd = 0;
};
