#pragma once
// The order board on the farm map.

class OrderTable {
  public:
    // Rechecks which order slots can be delivered with the current storage.
    void updateOrder();
};
