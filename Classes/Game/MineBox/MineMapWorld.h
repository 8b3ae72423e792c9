#pragma once
// The mine map mini-game; it keeps the player's pickaxes.

class MineMap;

class MineMapWorld {
  public:
    // Ticked once per game-clock second.
    void updateTime(float dt);
    // Requests the mine map's data (7005).
    void sendGetDataMineMap(bool a, bool b);
    void clean();
    // The grid nodes, once; then the map's data every time the mine map opens.
    void initMineWorld();
    void initMapData();
    void visibleGridObj(bool visible);
    // The mine map's node; none until the feature builds it.
    MineMap* getMineMap() const { return mineMap; }

    void addPickaxe(int n);
    int getPickaxeNum();

  private:
    MineMap* mineMap = nullptr;
};
