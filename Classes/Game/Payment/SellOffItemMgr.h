#pragma once
// Sell-off deal packages and their timers.
#include "SingletonBase.h"

class SellOffItemMgr : public SingletonBase {
public:
    static SellOffItemMgr* share();
    void destroy() override;

    void doGetInfo();
    void updateTime(float dt);
    void clean();

private:
    SellOffItemMgr() = default;
    static SellOffItemMgr* instance;
};
