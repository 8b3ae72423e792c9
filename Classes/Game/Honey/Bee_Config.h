#pragma once
// The bee section of the honey settings: the bee level and the price per beehive-tree level.

class Bee_Config {
  public:
    // For a level not in the table, the price of the level equal to the number of entries.
    int getPrice(int level) const;

    int level = 0;
};
