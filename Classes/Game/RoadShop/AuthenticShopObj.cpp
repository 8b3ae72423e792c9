#include "Game/RoadShop/AuthenticShopObj.h"

void AuthenticShopObj::init(int, long long) {}
