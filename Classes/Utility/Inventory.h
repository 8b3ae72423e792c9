#pragma once
// The player's storage: the silo (crops and fruit) and the warehouse (everything else), each with a
// level that fixes its capacity and a running total of the units it holds.
#include <functional>
#include <map>
#include <string>

#include "Utility/RequestsInFlight.h"

class EventMissItemListener;

class Inventory {
  public:
    using ItemMap = std::map<std::string, int>;

    // What the storage asks of the farm on screen and the miss-item box. The session wires these
    // once at start-up (Game::wireLowerLayers) so that the storage names no feature; unset, no crop
    // grows and nothing is shown.
    struct Hooks {
        // Whether some field of the farm on screen grows the crop now.
        std::function<bool(const std::string&)> cropGrowing;
        // Shows the miss-item box for the last units of a crop, answering to `listener`.
        std::function<void(const std::string&, int, EventMissItemListener*)> showLastItem;
    };
    static Hooks hooks;

    // Changing goods. With `checkCapacity` an addition that does not fit, or a removal of more than
    // is held, is refused. The totals change only by what a store actually applied.
    bool addItem(const std::string& id, int count, bool checkCapacity);
    bool addSilo(const std::string& id, int count, bool checkCapacity);
    bool addWare(const std::string& id, int count, bool checkCapacity);
    void clean();
    void clearSilo() { siloItems.clear(); }
    void clearWareHouse() { wareItems.clear(); }

    // Counting and capacity.
    int getNumByType(const std::string& id) const;
    int getNumSilo(const std::string& id) const;
    int getNumWare(const std::string& id) const;
    const ItemMap& getSiloList() const { return siloItems; }
    const ItemMap& getWareList() const { return wareItems; }
    int getCurSiloStogage() const { return siloTotal; }
    int getTotalSilo() const { return siloTotal; }
    int getCurWareStogage() const { return wareTotal; }
    int getTotalWare() const { return wareTotal; }
    void setTotalSilo(int total) { siloTotal = total; }
    void setTotalWare(int total) { wareTotal = total; }
    int getCurLevelSilo() const { return siloLevel; }
    int getCurLevelWare() const { return wareLevel; }
    void setLevelSilo(int level) { siloLevel = level; }
    void setLevelWare(int level) { wareLevel = level; }
    int getCapacitySiloStorage() const;
    int getCapacityWareStogage() const;
    bool canAddItemInSilo(int n) const;
    bool canAddItemInWare(int n) const;
    bool canAddItem(int itemType, int n) const;
    bool canAddItem(const std::string& id, int n) const;

    // Requirements: 1 met; 2 met, but some crop would be used up while no field grows it; 0 short
    // of an item; 3 short of an animal ticket.
    int isRequirementMeet(const ItemMap& requirement) const;
    int isRequirementMeet(const std::string& id, int n) const;
    // Takes every item of the requirement away; on any shortfall nothing is taken and false is
    // answered.
    bool useRequirement(const ItemMap& requirement);

    // When taking `n` would use up the last of a crop no field grows: opens the last-crop warning
    // with `listener` and answers true.
    bool checkLastItemAndShowNotify(const std::string& id, int n, EventMissItemListener* listener) const;

    // Upgrades: the next level's requirement, checked and consumed together with the level rise.
    bool canUpgradeSilo() const { return canUpgradeStogage(1); }
    bool canUpgradeWare() const { return canUpgradeStogage(2); }
    bool canUpgradeStogage(int type) const;
    ItemMap getRequireUpgradeStogageNextLevel(int type) const;
    // False, with nothing changed, when the requirement is not met or the store is at its top level.
    bool doUpgradeSilo() { return doUpgrade(1); }
    bool doUpgradeWare() { return doUpgrade(2); }

    // Requests 9003 for the silo (type 1) or the warehouse (type 2), and 9004 after an upgrade.
    void sendGetDataSilo() const;
    void sendGetDataWare() const;
    // Settles a storage request an answer (9003) answers; false, logged, when none is in flight: the
    // storage is taken only from the answer to a request of the game's.
    bool answersStorageRequest();
    void sendUpgradeWithType(int type) const;

    // Replaces the stores named by the storage reply's JSON text. A text that is not an object, or a
    // store block with members of the wrong type, is refused whole: false, state unchanged.
    bool applyStorageJson(const std::string& json);

  private:
    static bool addList(const std::string& id, int count, ItemMap& items);
    bool addToStore(const std::string& id, int count, bool checkCapacity, bool silo);
    bool doUpgrade(int type);

    ItemMap siloItems;
    ItemMap wareItems;
    int siloLevel = 0;
    int wareLevel = 0;
    int siloTotal = 0;
    int wareTotal = 0;
    mutable RequestsInFlight storageRequests;
};
