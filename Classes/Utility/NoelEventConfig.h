#pragma once
// The Christmas event's fixed settings: its level gate and, per gift slot, the candies asked and the
// gifts given. Read once from "config/event/noel_event.json".
#include <map>
#include <string>

class NoelEventConfig {
  public:
    static NoelEventConfig* share();
    void init();

    int getLevel() const { return level; }
    std::map<std::string, int> getGiftByIndex(int slot) const;
    int getCandyRequireBySlot(int slot) const;

  private:
    int level = 0;
    std::map<int, int> candyBySlot;
    std::map<int, std::map<std::string, int>> giftsBySlot;
};
