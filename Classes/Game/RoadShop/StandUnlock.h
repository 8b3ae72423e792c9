#pragma once
// The level from which the road-side shop and newspaper stands open when tapped.
class Model;

class StandUnlock {
  public:
    static constexpr int kOpenAbove = 6;
    // True from level 7; below, the stand shows the floating text of the key and stays shut.
    static bool isOpen(Model* stand, const char* refusalKey);
};
