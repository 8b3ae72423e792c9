#pragma once
// Decorations and fences: their kinds, prices and the decoration store.
#include <map>
#include <string>

#include "Game/Deco/DecoData.h"
#include "Game/Deco/DecoEff.h"

class DecoMgr {
  public:
    static DecoMgr* shared();

    // Gold price of the next decoration of that id; 0 when it is not sold for gold.
    int getPriceItem(std::string id);
    bool isDeco(std::string id);
    // The decoration's icon picture, with the shop icon's fallbacks.
    std::string getNameImageIcon(std::string id);
    void addDecoToStore(std::string id, int count);
    // The timed effect of a decoration kind, or none.
    const DecoEff* getDecoEff(std::string id);
    std::map<std::string, DecoData> getListDecoData();
    std::map<std::string, DecoData> getListDecoDataOnShop();
    bool isChangedCountInShop();
    void setChangedCountInShop(bool changed);
};
