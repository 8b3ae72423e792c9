#pragma once
// The mine map mini-game; it keeps the player's pickaxes.

class MineMapWorld {
  public:
    // Ticked once per game-clock second.
    void updateTime(float dt);
    // Requests the mine map's data (7005).
    void sendGetDataMineMap(bool a, bool b);
    void clean();

    void addPickaxe(int n);
    int getPickaxeNum();
};
