#pragma once
// The player's state: the own record, the record of the farm on screen, the silo and warehouse and
// the road-side shop's lock. Every reward and cost reaches the player through it by item id.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Utility/AuthenticShopObj.h"
#include "Utility/Inventory.h"
#include "Utility/UserInfo.h"

class CmdReceiveGetPlayerInfo;
class ReceiveBuyMissItemSuccess;
class ReceiveGetSocialPlayerInfo;
class ReceiveStorageData;

class DataMgr {
  public:
    // What the player state tells the screens and the features when its values change, and the
    // items that features keep themselves. The session wires these once at start-up
    // (Game::wireLowerLayers) so that the player state names no feature; an unset hook does nothing
    // and answers as if no feature held anything.
    struct Hooks {
        // The own player went up from one level to a higher one (the session's level-up fan-out).
        std::function<void(int, int)> levelUp;
        // The HUD's figures: gold and ruby, experience, tickets, animal tickets.
        std::function<void()> goldChanged;
        std::function<void()> expChanged;
        std::function<void()> ticketsChanged;
        std::function<void()> animalTicketsChanged;
        // After every change the storage applied: what shows the storage and the orders.
        std::function<void()> storageChanged;
        // After items bought with ruby were added: the screens that listed them as missing.
        std::function<void()> missingItemsBought;
        // The record of the farm on screen took a new profile (the visit bar).
        std::function<void(UserInfo*)> shownPlayerChanged;
        // The own record took the player-information reply (the friendly points' keeper).
        std::function<void(const UserInfo&)> ownInfoApplied;
        // The player lacks ruby for something he chose to buy.
        std::function<void()> openPayment;
        // Pickaxes, which the mine keeps.
        std::function<void(int)> addPickaxe;
        std::function<int()> pickaxeCount;
        // Decorations, which the decoration store keeps; `hasDecoEffect` for kinds with an effect.
        std::function<bool(const std::string&)> isDeco;
        std::function<void(const std::string&, int)> addDeco;
        std::function<bool(const std::string&)> hasDecoEffect;
    };
    static Hooks hooks;

    DataMgr();
    ~DataMgr();
    DataMgr(const DataMgr&) = delete;
    DataMgr& operator=(const DataMgr&) = delete;

    UserInfo* getMyInfo() { return &myInfo; }
    // The record of the farm on screen: the visited player's during a visit, else the own; never null.
    UserInfo* getCurrentInfo() { return visitedInfo ? visitedInfo.get() : &myInfo; }
    // The own farm is on screen again: the visited player's record, if any, goes.
    void showOwnFarm() { visitedInfo.reset(); }
    // A visited player's farm is on screen: his record replaces the one of a visit before. Null
    // shows the own farm.
    void showVisitedPlayer(std::unique_ptr<UserInfo> visited) { visitedInfo = std::move(visited); }
    Inventory* getInventory() { return &inventory; }
    AuthenticShopObj* getAuthenShop() { return &authenShop; }
    // True on the own farm, and on any farm while the own user id is still unknown (-1).
    bool isMyFarm() const;

    // Currencies and experience, always of the own record.
    void addExp(int n);
    void addGold(int n);
    void addXu(int n);
    void updateGold(int value);
    void updateGem(int value);
    bool checkUseGem(int amount, bool openPayment);
    void addPickaxe(int n);
    int getPickaxeNum() const;
    void addTicket(const std::string& id, int n);
    int getTicket(const std::string& id) const;
    void addAnimalTicket(const std::string& id, int n);
    int getAnimalTicket(const std::string& id) const;

    // Items by id, routed to wherever that kind of item is kept. True only when the storage took it.
    bool addItemInventory(const std::string& id, int count, bool checkCapacity);
    int getNumItemInventory(const std::string& id);
    bool canAddItemInventory(const std::string& id, int count) const;
    // Refreshes what shows the storage; called after every change the storage applied.
    void updateObjRelateInv();

    // Applies the player-information reply; a failed reply changes nothing.
    void initPlayerInfo(const CmdReceiveGetPlayerInfo* reply);
    // Fills the shown player's record from his profile and refreshes the visit bar; a missing or
    // failed reply, or the profile of another player than the one shown, changes nothing.
    void setCurPlayerInfoSocial(const ReceiveGetSocialPlayerInfo* reply);
    // Applies the storage reply; a failed or malformed reply changes nothing.
    void initInventory(const ReceiveStorageData* reply);
    // Buys missing items with ruby (1009): false, with the payment screen opened, when the player
    // cannot pay; otherwise the request goes out and the price is taken at once.
    bool sendBuyItemMiss(const std::string& itemId, int count, int price);
    // Adds what the purchase asked for, whatever the answer names; a refused purchase gives its ruby back.
    void processBuyItemMissSuccess(const ReceiveBuyMissItemSuccess* reply);
    // A purchase answered with a body that cannot be read: its price is settled, nothing is added.
    void dropBuyItemMiss();
    // Forgets the prices of purchases whose answers will never come (the session was cleaned, the
    // connection dropped or the account changed).
    void clearPendingPurchases() { pendingBuys.clear(); }
    // Whether a purchase of the item waits for its answer.
    bool isBuyingItemMiss(const std::string& itemId) const;
    // Takes over a new account's user id and login sign, in memory and in the user-default store.
    void changeGameData(int userId, const std::string& sign);
    // Grants the level bonus of every level above `fromLevel` up to `toLevel`, stored even when full.
    void doUplevel(int fromLevel, int toLevel);
    // Empties the storage's item lists on the way home (the own farm only).
    void clean();

  private:
    UserInfo myInfo;
    // The record of the player whose farm is visited; none on the own farm.
    std::unique_ptr<UserInfo> visitedInfo;
    Inventory inventory;
    AuthenticShopObj authenShop;
    // Each purchase the server has not answered yet, in the order sent.
    struct PendingBuy {
        std::string itemId;
        int count = 0;
        int price = 0;  // the ruby taken
    };
    std::deque<PendingBuy> pendingBuys;
};

// The single player-state manager, made by the game session at start-up.
extern DataMgr* dataMgr;
