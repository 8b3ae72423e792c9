#pragma once
// The built-in neighbour farm (user id 1), built on the map from the layout file the game ships.

class VozozFarm {
  public:
    static VozozFarm* share();

    // Builds the neighbour farm and completes the load like a loaded friend farm.
    void visit();
    void loadData();
};
