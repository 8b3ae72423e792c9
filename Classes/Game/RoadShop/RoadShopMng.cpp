#include "Game/RoadShop/RoadShopMng.h"

void RoadShopMng::purge() {}
