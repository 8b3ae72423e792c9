#include "Game/Deco/OrderTable.h"

OrderTable::OrderTable(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
}

void OrderTable::updateOrder() {}
