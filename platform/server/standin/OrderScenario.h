#pragma once
// The stand-in game server's orders: the visitors' and the truck board's order lists of the farm
// description ("own" → "orders"), deliveries and deletions that start a slot's wait, new orders once the
// wait is over (or paid for; error 16 before), and the truck's reward and ticket.
//
//   "orders": {"playerLevel": 10, "levelAfterTutorialGroup": {"3": {"level": 4, "exp": 0, "gold": 40}, ...},
//              "waitSeconds": 120, "visitors": {"0": order, ...},
//              "board": {"0": order, ...}, "next": [order, ...], "deliveryExtra": {"gold": 5, "exp": 1},
//              "truck": {"gold": 0, "exp": 0}, "truckTicket": "ticket_blue"}
//
// An order is what the client reads: "require", "reward", "avaiable", "isGreen", "avatar" and the board's
// bonus keys; a waiting one may give "renewIn", seconds after the server clock.
#include <rapidjson/document.h>

#include <map>
#include <mutex>
#include <string>

#include "server/standin/GameServerStandin.h"

namespace standin {

class OrderScenario {
  public:
    // Error of a new order asked for before its wait is over.
    static constexpr int kTooEarly = 16;

    // Reads the "orders" of the farm description; false (with the reason) when the file is unusable. A
    // description without orders gives empty lists.
    bool load(const std::string& path, std::string* error = nullptr);
    // Registers the order commands; the scenario must outlive the server. New players get the
    // description's player level, so that the orders are asked for.
    void install(GameServerStandin& server);

    // What the server holds for one kind (1 visitors, 2 board), as the order-list JSON.
    std::string listJson(int kind) const;
    int truckGold() const;

  private:
    struct Slot {
        rapidjson::Value order;  // allocated in doc
        long long renewIn = 0;   // the description's wait, until the first list is asked for
        long long renewAt = 0;   // server clock; 0 none
    };
    using Slots = std::map<int, Slot>;

    Slots* slots(int kind);
    const Slots* slots(int kind) const;
    void onList(FrameServer& s, const Request& r, long long now);
    void onDeliver(FrameServer& s, const Request& r, long long now);
    void onDelete(FrameServer& s, const Request& r, long long now);
    void onNewOrder(FrameServer& s, const Request& r, long long now);
    void onTruck(FrameServer& s, const Request& r);
    void onTruckCollected(FrameServer& s, const Request& r);
    void setAvailable(Slot& slot, bool available);

    mutable std::mutex mutex;
    rapidjson::Document doc;
    Slots visitors;
    Slots board;
    int playerLevel = 10;
    // A beginner's level once each tutorial group is reported: the board's orders come at level 4.
    std::map<int, GameScenario::Progress> levelAfterTutorialGroup;
    int waitSeconds = 120;
    size_t nextOrder = 0;
    int extraGold = 0;
    int extraExp = 0;
    int truckGoldNow = 0;
    int truckExpNow = 0;
    std::string truckTicket;
};

}  // namespace standin
