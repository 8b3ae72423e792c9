#pragma once
// The lucky-money event's table, read once from "config/event/horse2014.json": the event level, each
// envelope's recipe of event items, the ruby price of one unit of an item, and the bonus groups a
// drawn group prize stands for. A missing or broken file reads as an empty table.
#include <map>
#include <string>

#include "SingletonBase.h"

class EventHorse2014Config : public SingletonBase {
  public:
    using Recipe = std::map<std::string, int>;

    static EventHorse2014Config* share();
    void destroy() override;
    void init();
    // Reads the table from a JSON text; what the text does not hold stays empty.
    void initWithText(const std::string& text);

    int getLevelUnlock() const { return level; }
    // The envelope's recipe, or none.
    const Recipe* getItemRequire(const std::string& envelope) const;
    int getRuBuyItem(const std::string& id) const;
    int getNumItemRequire(const std::string& envelope, const std::string& item) const;
    static bool isItemLixi(const std::string& id) { return id == "ei_lucky" || id == "ei_vip"; }
    static bool isItemEvent(const std::string& id);
    bool isItemGroupBonus(const std::string& id) const { return groups.count(id) != 0; }
    std::map<std::string, int> getItemBonusFromGroup(const std::string& group) const;

  private:
    EventHorse2014Config() = default;
    ~EventHorse2014Config() override = default;

    int level = 0;
    std::map<std::string, Recipe> recipes;
    std::map<std::string, std::map<std::string, int>> groups;
    std::map<std::string, int> prices;

    static EventHorse2014Config* _eventHorseConfig;
};
