#pragma once
// Sell-off deal packages and their timers.
#include "SingletonBase.h"

class SellOffItemMgr : public SingletonBase {
public:
    static SellOffItemMgr* share();
    void destroy() override;
    // Whether a deal is running, whether its end time has passed, and its seconds left.
    bool isRunning();
    bool checkTimeExpire();
    long getTimeRemain();

    void doGetInfo();
    void updateTime(float dt);
    void clean();

private:
    SellOffItemMgr() = default;
    static SellOffItemMgr* instance;
};
