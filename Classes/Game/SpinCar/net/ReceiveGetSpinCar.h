#pragma once
// The lucky spin car's state (command 9020): whether a spin is available, the price of a bought spin,
// today's jackpots and the jackpot's gold unit, whether the car arrives now, and the wheel's items.
#include <string>
#include <vector>

#include "Network/packet/CPacket.h"

class ReceiveGetSpinCar : public CPacket {
  public:
    ReceiveGetSpinCar(const char* payload, int length);
    void readData();

    bool spinFree = false;
    int rubiNeed = 0;
    signed char numCurJack = 0;
    int goldJack = 0;
    bool carArrives = false;
    std::vector<std::string> items;
};
