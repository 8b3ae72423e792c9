#pragma once
// The helper Zava's service: the helper state the server keeps (hire end, find-ready time, the
// requested item and its buy offers, the bought item on the tray, the free hire), the two find tables,
// the helper commands 11011-11016 and their replies, which screen a tap on the helper or its tray
// opens, the six helper screens, and the walking helper and its tray on the own farm.
//
// One request that expects a reply is in flight at a time (`waitingResponse`). A reply is applied
// only when the server accepted the request; a refusal gives back what the request took (the hire's
// ruby, the offer's gold, the collected items) and clears the waiting flag.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/Helper/ItemToFindObject.h"
#include "Game/Helper/ObjectHireZava.h"
#include "Game/Helper/ObjectItemHireZava.h"
#include "Game/Hud/EventMissItemListener.h"
#include "ListenerEventUpLevel.h"
#include "Network/ListenerNetworkClient.h"
#include "SingletonBase.h"
#include "Utility/MissPurchase.h"
#include "Utility/RequestsInFlight.h"

class BaseGUI;
class GUIGuideZavaNpc;
class GUIHireZava;
class GUIInfoTimeZava;
class GUIIntroZava;
class GUISelectItemToBuy;
class GUISelectItemToFind;
class LabelBM;
class ReceiveBuyItemHireZava;
class ReceiveGetDataZava;
class ReceiveHireZava;
class ReceiveRequestItemHireZava;
class TrayOrderZaVa;
class ZavaNpcModel;

class ZavaNpcObject : public ListenerNetworkClient,
                      public SingletonBase,
                      public EventMissItemListener,
                      public ListenerEventUpLevel {
  public:
    static constexpr int kLevelUnlock = 10;
    static constexpr int kLevelUnlockFreeHire = 15;
    static constexpr int kNpcId = 9;

    static ZavaNpcObject* share();
    void destroy() override;

    void initGui();
    void doGetData();
    void onListenerUpLevel(int oldLevel, int newLevel) override;
    const ListenedCommands& listenedCommands() const override;
    bool onListenerNetwork(int command, const char* payload, int length) override;
    void update(float dt);
    // Hides the screens and forgets a request in flight and the farm's helper and tray; the next
    // own-farm load asks for the state again.
    void clean();

    // A tap on the helper or on its tray.
    void openGui();
    void doHireZava(int index);
    void doRequestItem(const std::string& itemId);
    void doBuyItem(int index, bool withRuby);
    void doCancelItem();
    void doCollectItem();
    void doIntro();
    void onDoMissItemListener(std::map<std::string, int> missing) override;

    bool isHiredZava() const;
    bool canUseZavaToFind() const;
    bool canHireFree() const { return hireFree; }
    bool hadItemRequested() const { return !itemRequest.empty(); }
    bool hadItemBoughtToStore() const { return !itemStore.empty(); }
    const std::string& getItemRequest() const { return itemRequest; }
    const std::string& getItemStore() const { return itemStore; }
    short getNumItemStore() const { return numItemStore; }
    int getTimeExpireRemain() const;
    int getTimeWaitZavaAction() const;
    int getLevelUnlock() const { return hireFree ? kLevelUnlockFreeHire : kLevelUnlock; }
    bool isWaitingResponse() const { return waitingResponse; }
    // The helper requests not answered yet, by command.
    RequestsInFlight requests;
    void showItemStore();
    // The hire's time left on a screen's label, every frame while the screen shows; once the hire is
    // over the screen closes, or with the free hire open the label is emptied.
    void showHireTimeLeft(BaseGUI& screen, LabelBM* label) const;

    // The findable items of a tab (0 silo, 1 warehouse) open at the player's level, fewest held first.
    std::vector<ItemToFindObject> getObjectListItemToFind(int tab) const;
    // A random findable item for the speech bubble, the warehouse table two times in three; the empty
    // id when the drawn table is empty.
    std::string randItemFind() const;
    const std::map<std::string, int>& getMapFindSilo() const { return mapFindSilo; }
    const std::map<std::string, int>& getMapFindWarehouse() const { return mapFindWarehouse; }

    const std::vector<ObjectHireZava>& getListHire() const { return listHire; }
    const std::vector<ObjectItemHireZava>& getListItemHire() const { return listItemHire; }
    ZavaNpcModel* getZavaModel() const { return zavaModel; }
    TrayOrderZaVa* getTrayOrder() const { return trayOrder; }

    GUISelectItemToBuy* getGuiSelectItemToBuy() const { return selectItemToBuy.get(); }
    GUIHireZava* getGuiHireZava() const { return hireZava.get(); }
    GUIInfoTimeZava* getGuiInfoTimeZava() const { return infoTimeZava.get(); }
    GUISelectItemToFind* getGuiSelectItemToFind() const { return selectItemToFind.get(); }
    GUIIntroZava* getGuiIntroZava() const { return introZava.get(); }
    GUIGuideZavaNpc* getGuiGuideZavaNpc() const { return guideZava.get(); }

  private:
    ZavaNpcObject() = default;
    ~ZavaNpcObject() override;
    void init();
    void buildFindTables();

    void processGetData(const ReceiveGetDataZava& reply);
    void processHireZava(const ReceiveHireZava& reply);
    void processRequestItem(const ReceiveRequestItemHireZava& reply);
    void processBuyItem(const ReceiveBuyItemHireZava& reply);
    // What a refused request took comes back.
    void processRefused(int command);
    // Reads the reply; true when it is whole and accepted, else what the request took comes back.
    template <class Reply>
    bool accepted(Reply& reply, int command);
    void checkTimeRequestWithTimeExpire();
    void clearListItem();
    void setOffers(const std::string& itemId, const short* nums, const short* prices);
    // The helper and the tray of the farm on screen; none on another farm.
    void takeWorldObjects();

    int timeExpire = 0;
    int timeWaitAction = 0;
    std::string itemRequest;
    std::string itemStore;
    short numItemStore = 0;
    int indexItemBuy = 0;
    ObjectItemHireZava offerBought;  // the offer of the purchase in flight
    bool hireFree = true;
    ZavaNpcModel* zavaModel = nullptr;
    TrayOrderZaVa* trayOrder = nullptr;
    bool waitingResponse = false;
    std::unique_ptr<GUISelectItemToBuy> selectItemToBuy;
    std::unique_ptr<GUIHireZava> hireZava;
    std::unique_ptr<GUIInfoTimeZava> infoTimeZava;
    std::map<std::string, int> mapFindSilo;
    std::map<std::string, int> mapFindWarehouse;
    std::unique_ptr<GUISelectItemToFind> selectItemToFind;
    std::vector<ObjectItemHireZava> listItemHire;
    std::vector<ObjectHireZava> listHire;
    std::unique_ptr<GUIIntroZava> introZava;
    std::unique_ptr<GUIGuideZavaNpc> guideZava;

    // What the request in flight took, given back when it is refused, and the missing-item dialog's
    // purchase that paid the gold in part, undone with it.
    int rubyTaken = 0;
    int goldTaken = 0;
    MissPurchase goldBought;
    bool hireFreeBeforeBuy = false;
    bool buying = false;
    std::string collectedItem;
    short collectedCount = 0;

    static ZavaNpcObject* instance;
};
