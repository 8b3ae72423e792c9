#pragma once
// The train gate's settings, read from the row "train" of the train table on every call; a missing row
// or column reads 0. The gate opens at a fixed level.

#include "SingletonBase.h"

class TrainConfig : public SingletonBase {
  public:
    static constexpr int kLevelUnlock = 40;

    static TrainConfig* share();
    void init() {}
    void destroy() override;

    int getLevelUnlock() const { return kLevelUnlock; }
    int getPriceUnlock() const;
    int getTimeUnlock() const;
    int getExpUnlock() const;
    int getRubyToDoneBuildDock() const;
    int getRubyCallArrive() const;
    int getMaxCrateHelp() const;

    static TrainConfig* _trainConfig;

  private:
    int value(const char* column) const;
};
