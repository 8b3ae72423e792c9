#pragma once
// The mine map mini-game; it keeps the player's pickaxes.

class MineMapWorld {
  public:
    void addPickaxe(int n);
    int getPickaxeNum();
};
