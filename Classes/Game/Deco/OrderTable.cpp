#include "Game/Deco/OrderTable.h"

void OrderTable::updateOrder() {}
