#pragma once
// Decorations and fences: their kinds, prices and the decoration store.
#include <map>
#include <string>

#include "Game/Deco/DecoData.h"
#include "Game/Deco/DecoEff.h"

class Model;
class QELAnimation;

class DecoMgr {
  public:
    static DecoMgr* shared();
    // Requests the decorations of the own farm (15001).
    void sendRequestGetData();
    // Registers a decoration placed by the farm load, with its extra value.
    void addDecoToMap(Model* model, int extra, std::string typeId, bool fromLoad);
    void clearData();
    // The effects that follow a completed farm load.
    void doActionInitGameDone();

    // Gold price of the next decoration of that id; 0 when it is not sold for gold.
    int getPriceItem(std::string id);
    bool isDeco(std::string id);
    // The decoration's icon picture, with the shop icon's fallbacks.
    std::string getNameImageIcon(std::string id);
    // The decoration's record; an empty one for an unknown id.
    DecoData getDecoData(std::string id);
    void addDecoToStore(std::string id, int count);
    // The timed effect of a decoration kind, or none.
    const DecoEff* getDecoEff(std::string id);
    // The decoration's shop icon picture.
    std::string getIconShop(std::string id);
    // Stored decorations that have a timed effect, with their counts above 0.
    std::map<std::string, int> getDecoEffStored();
    std::map<std::string, DecoData> getListDecoData();
    std::map<std::string, DecoData> getListDecoDataOnShop();
    bool isChangedCountInShop();
    void setChangedCountInShop(bool changed);
    // The decoration or fence map object (type code 6) of a decoration id, or none.
    Model* create(std::string typeId);
    // An animation node of that name from the animation manager, or none.
    QELAnimation* createAnimationFromType(std::string name);
    // Moves a placed decoration or fence back into the store.
    void storeItem(Model* model);
};
