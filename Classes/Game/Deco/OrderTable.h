#pragma once
// The order board on the farm map.
#include <string>

#include "Game/Model.h"

class OrderTable : public Model {
  public:
    OrderTable(int typeCode, const std::string& typeId);
    // Fixed buildings stand where the layout or the server puts them.
    bool canMoveByControl() override { return false; }
    // Rechecks which order slots can be delivered with the current storage.
    void updateOrder();
};
