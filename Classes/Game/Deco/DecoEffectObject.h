#pragma once
// The effect state of one placed decoration: for the production effect, the clock of the running
// product period and the products waiting to be collected. Times are game-clock seconds, kept whole
// in 64 bits like every time of the game clock.
#include <string>

#include "Utility/Saturating.h"

struct DecoEffect;

class DecoEffectObject {
  public:
    void init(const DecoEffect* effect, long long start);
    // Counts the products made since the start (at most the most that can wait) and starts producing.
    void countProductInit();
    bool isCompleteProduce() const;
    // One more product when its period is over; true when one was made.
    bool makeProduct();
    bool canHarvest() const;
    // Takes one product away; a full decoration's paused clock restarts now.
    bool harvestProduct();
    long long getTimeRemainCanHarvest() const;
    std::string getIdItemEff() const;

    long long getStartTime() const { return startTime; }
    // A start from the server is bounded so that the sums with the period and the clock cannot
    // overflow.
    void setStartTime(long long start) { startTime = sat::boundTime(start); }
    int getNumProduct() const { return numProduct; }
    bool getIsInited() const { return isInited; }
    const DecoEffect* getDecoEffect() const { return decoEffect; }

  private:
    // A production effect whose period is usable; the others never produce.
    bool producing() const;

    long long startTime = 0;
    const DecoEffect* decoEffect = nullptr;
    int numProduct = 0;
    bool isInited = false;
};
