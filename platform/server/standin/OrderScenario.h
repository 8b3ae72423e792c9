#pragma once
// The stand-in game server's orders: the visitors' and the truck board's order lists of the farm
// description ("own" → "orders"), deliveries that take the order's goods and pay its reward (a visitor's
// at once, a board order's when the truck is collected, with the extra share its note advertises) and
// deletions that start a slot's wait, new orders once the wait is over (or paid for; error 16 before),
// and the truck's reward and ticket. The slots and the truck are kept in the server's state.
//
//   "orders": {"playerLevel": 10, "levelAfterTutorialGroup": {"3": {"level": 4, "exp": 0, "gold": 40}, ...},
//              "waitSeconds": 120, "visitors": {"0": order, ...},
//              "board": {"0": order, ...}, "next": [order, ...],
//              "truck": {"gold": 0, "exp": 0}, "truckTicket": "ticket_blue"}
//
// An order is what the client reads: "require", "reward", "avaiable", "isGreen", "avatar" and the board's
// bonus keys ("curGoldPercent" and "curExpPercent": the extra share of the reward the truck brings); a
// waiting one may give "renewIn", seconds after the server clock.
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
    // Error of a delivery the server cannot take (no such order, or its goods are short).
    static constexpr int kRefused = 1;
    // The rubies that end a board slot's wait at once.
    static constexpr int kSpeedUpRubies = 3;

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
    bool readDescription(const std::string& path, std::string* error);
    void forgetKept();
    // Under the state's lock: the kept orders ({"visitors": {slot: order}, "board": ..., "truck": ...,
    // "nextOrder": n}), made from the description when absent.
    rapidjson::Value& kept() const;
    rapidjson::Value* slot(int kind, int number) const;
    void onList(FrameServer& s, const Request& r, long long now);
    void onDeliver(FrameServer& s, const Request& r, long long now);
    void onDelete(FrameServer& s, const Request& r, long long now);
    void onNewOrder(FrameServer& s, const Request& r, long long now);
    void onTruck(FrameServer& s, const Request& r);
    void onTruckCollected(FrameServer& s, const Request& r);

    mutable std::mutex mutex;
    rapidjson::Document doc;  // the description's orders
    GameServerStandin* server = nullptr;
    int playerLevel = 10;
    // A beginner's level once each tutorial group is reported: the board's orders come at level 4.
    std::map<int, GameScenario::Progress> levelAfterTutorialGroup;
    int waitSeconds = 120;
    std::string truckTicket;
};

}  // namespace standin
