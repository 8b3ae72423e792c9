#pragma once
// Decorations and fences: their kinds, prices and the decoration store.
#include <map>
#include <string>

#include "Game/Deco/DecoData.h"
#include "Game/Deco/DecoEff.h"

class BaseButton;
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
    // The number of a decoration held in the decoration store; 0 for an unknown one.
    int getCountOfItemInStore(std::string id);
    int getCountInStore(std::string id) { return getCountOfItemInStore(std::move(id)); }
    // Sets the button's picture to the decoration's shop icon, fitted to the icon box.
    void createIconShopFromTypeId(BaseButton* button, const std::string& id);
    // The decoration's icon picture, with the shop icon's fallbacks.
    std::string getNameImageIcon(std::string id);
    // The decoration's record; an empty one for an unknown id.
    DecoData getDecoData(std::string id);
    void addDecoToStore(std::string id, int count);
    // The timed effect of a decoration kind, or none.
    const DecoEff* getDecoEff(std::string id);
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
