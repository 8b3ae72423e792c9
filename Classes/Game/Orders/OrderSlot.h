#pragma once
// One order place of the order manager: a visitor's order (kind 1) or a note of the truck board
// (kind 2). While it holds an order it carries what the order asks for and pays; while it waits it
// carries the game-clock second after which its next order may be asked for.
#include <map>
#include <string>

class OrderSlot {
  public:
    using ItemMap = std::map<std::string, int>;

    // An entry for an item already present stays as it is (the first value wins).
    bool pushRequire(const std::string& item, int count);
    bool pushReward(const std::string& item, int amount);

    void setSlot(int value) { slot = value; }
    int getSlot() const { return slot; }
    void setType(int value) { type = value; }
    int getType() const { return type; }
    void setOriginalGold(int value) { originalGold = value; }
    int getOriginalGold() const { return originalGold; }
    void setOriginalExp(int value) { originalExp = value; }
    int getOriginalExp() const { return originalExp; }
    void setGoldNumber(int value) { goldNumber = value; }
    int getGoldNumber() const { return goldNumber; }
    void setExpNumber(int value) { expNumber = value; }
    int getExpNumber() const { return expNumber; }
    void setGoldBonusLevel(int value) { goldBonusLevel = value; }
    int getGoldBonusLevel() const { return goldBonusLevel; }
    void setExpBonusLevel(int value) { expBonusLevel = value; }
    int getExpBonusLevel() const { return expBonusLevel; }
    void setGoldBonusPercent(int value) { goldBonusPercent = value; }
    int getGoldBonusPercent() const { return goldBonusPercent; }
    void setExpBonusPercent(int value) { expBonusPercent = value; }
    int getExpBonusPercent() const { return expBonusPercent; }
    void setAvatar(int value) { avatar = value; }
    int getAvatar() const { return avatar; }
    void setTimeRenew(long long value) { timeRenew = value; }
    long long getTimeRenew() const { return timeRenew; }
    ItemMap& getRequire() { return require; }
    ItemMap& getReward() { return reward; }
    bool getAvaiable() const { return available; }
    bool getGreenTicket() const { return greenTicket; }
    // The server sends both flags as integers; 1 or more sets them.
    void setAvaiabe(int value) { available = value >= 1; }
    void setGreenTicket(int value) { greenTicket = value >= 1; }

    // The storage check of the requirement: 0 an item is short, 1 all held, 2 all held but a crop not
    // growing anywhere would be used up, 3 an animal ticket is short.
    int canDeliverOrder() const;
    // Applies a delivery locally; the caller has checked the storage and sent the delivery.
    void deliverOrder();
    void deliverOrderNpc();
    void deliverOrderNeighbor();
    // Empties the order: no items, not available, no renewal pending.
    void clean();
    // Once per game-clock second while waiting: asks for the next order once the renew time has passed.
    void updateTime();
    // Seconds until the renew time, never negative.
    long long getTimeToWait() const;

  private:
    ItemMap require;
    ItemMap reward;
    bool available = false;
    int slot = 0;
    int type = 0;
    long long timeRenew = 0;
    bool greenTicket = false;
    int goldBonusLevel = 0;
    int expBonusLevel = 0;
    int originalGold = 0;
    int originalExp = 0;
    int goldNumber = 0;
    int expNumber = 0;
    int goldBonusPercent = 50;
    int expBonusPercent = 50;
    int avatar = 0;
};
