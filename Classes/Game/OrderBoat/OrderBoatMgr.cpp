#include "Game/OrderBoat/OrderBoatMgr.h"

void OrderBoatMgr::sendGetDataOrder(int, char, char) {}
