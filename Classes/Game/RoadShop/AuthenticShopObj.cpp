#include "Game/RoadShop/AuthenticShopObj.h"

void AuthenticShopObj::init(int state, long long end) {
    lockState = state;
    waitEnd = end;
}

void AuthenticShopObj::doCheckDoneTimeForgetPass() {}
