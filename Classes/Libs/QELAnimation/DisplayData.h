#pragma once
// One record per distinct display name of a skeleton file.

namespace qel {

class DisplayData {
  public:
    bool isArmature = false;
    int pivotFlagX = 0;
    int pivotFlagY = 0;
};

}  // namespace qel
