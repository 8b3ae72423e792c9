#pragma once
// The bee section of the honey settings: the bee level and the price per beehive-tree level.
#include <map>

class Bee_Config {
  public:
    // For a level not in the table, the price of the level equal to the number of entries (0 when the
    // table lacks that key too).
    int getPrice(int level) const;

    // Beehive-tree level (from 1) to the gold price of a bee.
    std::map<int, int> price;
    int timeWorkingMin = 0;
    int level = 0;
    int nectarWorking = 0;
    // Divides a trip's distance into its length in seconds.
    int distanceDivisor = 1;
};
