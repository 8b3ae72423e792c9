#pragma once
// The order-boat dock's settings, read from the row "dock_boat" on every call.

#include "SingletonBase.h"

class DockBoatConfig : public SingletonBase {
  public:
    static DockBoatConfig* share();
    void init() {}
    void destroy() override;

    int getLevelUnlock() const;
    int getPriceUnlock() const;
    int getTimeUnlock() const;
    int getExpUnlock() const;
    int getRubyToDoneBuildDock() const;
    int getRubyCallArrive() const;
    int getMaxCrateHelp() const;

    static DockBoatConfig* _dockBoatConfig;

  private:
    // A missing row or column reads 0.
    int value(const char* column) const;
};
