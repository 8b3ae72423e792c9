#pragma once
// Player-information reply (command 1001): the player's state, the server time and the client-version
// check that start the farm load. Times are kept in 64 bits.
#include <map>
#include <string>

#include "Network/packet/CPacket.h"

class CmdReceiveGetPlayerInfo : public CPacket {
  public:
    CmdReceiveGetPlayerInfo(const char* payload, int length);
    void readData();

    int gold = 0;
    int ruby = 0;
    int exp = 0;
    int level = 0;
    int tutorialStep = 0;
    long long serverTime = 0;
    std::string paymentId;
    std::string paymentName;
    int latestVersion = 0;
    std::string updateLink;
    std::string farmName;
    int tickets[4] = {0, 0, 0, 0};
    std::string avatar;
    signed char visitByFacebook = 0;
    bool canUsePayment = false;
    int subProductId = 0;
    std::string refCode;
    int friendlyPoints = 0;
    int animalTickets[2] = {0, 0};
    signed char voted = 0;
    signed char shopLockState = 0;
    long long shopLockWaitEnd = 0;
    // Free ruby speed-ups used per item id; a repeated id keeps its first count.
    std::map<std::string, int> freeSpeedUps;
};
