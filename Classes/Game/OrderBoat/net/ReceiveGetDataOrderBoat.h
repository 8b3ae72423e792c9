#pragma once
// Reply with a farm's boat record (command 6001): the bonus, the two clocks, the dock's build start,
// the call-now count, whether the plane flies in, the crates, the next boat's items and the bonus item.
#include <string>
#include <vector>

#include "Game/OrderBoat/CrateObject.h"
#include "Network/packet/CPacket.h"

class ReceiveGetDataOrderBoat : public CPacket {
  public:
    ReceiveGetDataOrderBoat(const char* payload, int length);
    void readData();

    std::string bonusTicket;
    int bonusExp = 0;
    long long arrivalTime = 0;
    long long departureTime = 0;
    // Handed to the dock: below 0 not repaired, 0 built, otherwise the start of the building.
    long long dockBuildStart = 0;
    int callNowCount = 0;
    bool planeArrives = false;
    // In the reply's order: a crate's index is its position.
    std::vector<CrateObject> crates;
    std::vector<std::string> nextItems;
    std::string bonusItem;
    int bonusItemCount = 0;
};
