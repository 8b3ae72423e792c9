#pragma once
// Decorations and fences: the kinds of both tables with the player's counts per kind (in the store, on
// the farm shown), the price rule, the effect definitions and the effect state of every placed
// decoration that has one, the temple's rainbow count, the icons of the shop and the reward screens,
// and the decoration commands 15001 to 15004.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/Deco/DecoData.h"
#include "Game/Deco/DecoEffect.h"
#include "Game/Deco/DecoEffectObject.h"
#include "SingletonBase.h"
#include "Utility/RequestsInFlight.h"

class BaseButton;
class CScaleSprite;
class DecoFence;
class DecoItem;
class MapObject;
class Model;
class QELAnimation;
class ReceiveCollectRewardDeco;
class ReceiveDynamicDataDeco;
class ReceiveGetDecoData;

class DecoMgr : public SingletonBase {
  public:
    static DecoMgr* shared();
    void destroy() override;
    ~DecoMgr() override;

    // Tables, read once when the manager is made.
    void loadData();
    void loadDecoEffect();
    void loadAniDecoAdd();
    void loadItemData();
    void loadFenceData();

    // --- Kinds and effect definitions ---
    bool isDeco(std::string id);
    bool isDecoFence(std::string id);
    // A copy of the kind's record; a new record (every count 0) for an unknown id.
    DecoData getDecoData(std::string id);
    // The kind's record itself, or none.
    DecoData* getDecoRecord(const std::string& id);
    // Copies of the records, by id.
    std::map<std::string, DecoData> getListDecoData();
    // The ids of the kinds of that priority, in id order.
    std::vector<std::string> getListDecoPriority(int priority) const;
    // The kinds the shop lists: on sale, or with some in the store.
    std::map<std::string, DecoData> getListDecoDataOnShop();
    // The timed effect of a decoration kind, or none.
    const DecoEffect* getDecoEff(std::string id);
    // For every kind with an effect and some in the store: that count.
    std::map<std::string, int> getDecoEffStored();
    bool hasAniNeedAdded(const std::string& id);
    std::string getNameAniAdded(const std::string& id);
    DecoEffectObject* getDecoEffObjByModel(DecoItem* deco);
    // Forgets the decoration's effect state without deleting it; false when it had none.
    bool removeDecoEffInModelList(DecoItem* deco);

    // --- Counts and prices ---
    int getCountOfItemInStore(std::string id);
    int getCountInStore(std::string id) { return getCountOfItemInStore(std::move(id)); }
    int getCountOfItemOnMap(std::string id);
    int getTotalCountOfItem(std::string id);
    // Gold price of the next one bought: base + step x owned; 0 when it is not sold for gold.
    int getPriceItem(std::string id);
    void setItemStoreCount(std::string id, int count);
    // Adds n (negative removes) to the store and refreshes the shop.
    void addDecoToStore(std::string id, int count);
    bool isChangedCountInShop() { return changedCountInShop; }
    void setChangedCountInShop(bool changed) { changedCountInShop = changed; }

    // --- Map objects ---
    // The decoration or fence map object (type code 6) of a decoration id, or none.
    Model* create(std::string typeId);
    DecoItem* createDecoItem(const std::string& typeId);
    DecoFence* createDecoFence(const std::string& typeId);
    MapObject* createSpriteFromTypeId(const std::string& typeId);
    // The fence's link piece, from the map-sprite record "<id>_2".
    MapObject* createLinkFenceFromType(const std::string& typeId);
    // An animation node of that name from the animation manager, or none.
    QELAnimation* createAnimationFromType(std::string name);

    // --- Placing, storing and the rainbow ---
    // Counts a decoration just put on the map and starts its effect. `start` below 1 means now.
    void addDecoToMap(Model* model, long long start, std::string typeId, bool fromServer);
    // Moves a placed decoration or fence back into the store and tells the server (15002).
    void storeItem(Model* model);
    // A placement the server refused, before the world lets the model go: it is no longer counted on
    // the map, its effect ends, and one that came from the store goes back there.
    void removeRefusedPlacement(Model* model, bool fromStore);
    void addNumDecoCauVong(int n);
    int getNumDecoCauVong() const { return numDecoCauVong; }
    // The product collections sent and not answered yet.
    RequestsInFlight collects;
    // The effects that follow a completed farm load.
    void doActionInitGameDone();

    // --- Farm data and server ---
    void clearData();
    // Requests the decorations of the own farm (15001).
    void sendRequestGetData();
    void processGetData(ReceiveGetDecoData* reply);
    void processGetRewardDeco(ReceiveCollectRewardDeco* reply);
    // A collection the server refused: the decorations waiting for an answer take taps again.
    void processRewardRefused();
    void processGetDynamicData(ReceiveDynamicDataDeco* reply);

    // --- Icons ---
    // The icon picture: the shop icon, else the map picture, else "icon_none.png".
    std::string getIconShop(const std::string& id);
    std::string getNameImageIcon(std::string id) { return getIconShop(id); }
    CScaleSprite* createIconFromTypeId(const std::string& id);
    void createIconShopFromTypeId(BaseButton* button, const std::string& id);
    BaseButton* createIconButtonFromTypeId(int buttonId, const std::string& id);

    float getIconSize() {
        measureIconBox();
        return iconSize;
    }
    const std::map<DecoItem*, std::unique_ptr<DecoEffectObject>>& getDecoEffInModelList() const {
        return decoEffInModelList;
    }

  private:
    DecoMgr() = default;
    // The shop's reload (the listed kinds changed) or its count refresh.
    void refreshShop(bool listChanged);
    // Whether a count change makes a kind not on sale enter or leave the shop list.
    static bool listChanges(const DecoData* data, int storeCountThatEmpties);
    // The scale that fits a fallback picture of that size into the icon box.
    float fitScale(float width, float height, bool forButton);
    // The side of the shop icon box, from the picture that sets it, once the picture exists.
    void measureIconBox();
    void readTypeTable(const char* file, bool fences);
    void undoEffect(DecoItem* deco);

    static DecoMgr* instance;

    float iconSize = 0;
    std::map<std::string, DecoData> listDecoData;
    std::map<std::string, DecoEffect> listDecoEffect;
    std::map<std::string, std::string> listAniAdded;
    // The effect state of each placed decoration; the decorations are the world's and only point to
    // their state.
    std::map<DecoItem*, std::unique_ptr<DecoEffectObject>> decoEffInModelList;
    bool changedCountInShop = true;
    int numDecoCauVong = 0;
};
