#pragma once
// The mine map mini-game; it keeps the player's pickaxes.

class MineMapWorld {
  public:
    // Ticked once per game-clock second.
    void updateTime(float dt);

    void addPickaxe(int n);
    int getPickaxeNum();
};
