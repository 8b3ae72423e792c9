#pragma once
// The cute-animal zoo event: the zoo gate's four unlock steps (2200 gold from level 15, a 12-hour
// build, the opening), the keys (10 a feed, packs of 30, one grows back every 720 s up to 30) and the
// event animals' food records. It sends the event's commands (24001-24008) and the machine free-slot
// refresh (5008) and takes their replies. The event exists only where the extra features are open.
//
// Every reply is applied only when the server accepted the request; a refused unlock, quick unlock,
// key purchase or feed gives back what was taken for it.
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Game/Hud/EventMissItemListener.h"
#include "Game/ZooEvent/AnimalItemObj.h"
#include "Game/ZooEvent/EventAnimalObj.h"
#include "Game/ZooEvent/StateUnlockModel.h"
#include "ListenerEventUpLevel.h"
#include "Network/ListenerNetworkClient.h"
#include "SingletonBase.h"
#include "Utility/RefundBook.h"

class Model;
class ReceiveFeedEventAnimal;
class ReceiveGetEventAnimal;
class ZooGate;

class AnimalManager : public SingletonBase,
                      public ListenerNetworkClient,
                      public EventMissItemListener,
                      public ListenerEventUpLevel {
  public:
    static constexpr int kUnlockLevel = 15;
    static constexpr int kUnlockGold = 2200;
    static constexpr int kUnlockSeconds = 43200;
    static constexpr int kFeedKeys = 10;
    static constexpr int kKeyPack = 30;
    static constexpr int kKeyPackRubies = 10;
    static constexpr int kMaxKeys = 30;
    static constexpr int kKeySeconds = 720;

    static AnimalManager* share();
    void destroy() override;
    void clear() {}

    const ListenedCommands& listenedCommands() const override;

    bool onListenerNetwork(int command, const char* payload, int length) override;
    void onDoMissItemListener(std::map<std::string, int> items) override;
    void onDoCorfirmItemListener(std::map<std::string, int> items) override;
    void onDoLassItemListener(std::map<std::string, int> items) override;
    void cancelDoMissItemListener(std::map<std::string, int>) override {}
    void onListenerUpLevel(int oldLevel, int newLevel) override;

    // --- State ---
    int getKey() const { return key; }
    // Also redraws the HUD's key counter.
    void setKey(int count);
    void addKey(int n) { setKey(key + n); }
    StateUnlockModel getUnlockState() const { return unlockState; }
    void setUnlockState(StateUnlockModel state) { unlockState = state; }
    int getStartUnlockTime() const { return startUnlockTime; }
    void setStartUnlockTime(int time) { startUnlockTime = time; }
    int getLastKeyTime() const { return lastKeyTime; }
    void setLastKeyTime(int time) { lastKeyTime = time; }
    void setIsDealing(bool value) { dealing = value; }
    bool isDealing() const { return dealing; }
    const std::map<std::string, EventAnimalObj>& getAnimalList() const { return animals; }
    const std::map<std::string, int>& getPointList() const { return ticketPoints; }
    int getAnimalSize() const { return static_cast<int>(animals.size()); }
    // The record of an animal of the last event data; null when the data did not list it.
    const EventAnimalObj* getFoodRequire(const std::string& animalId) const;
    void setFoodRequire(const std::string& animalId, const EventAnimalObj& record) {
        animals[animalId] = record;
    }

    // --- Keys ---
    // True with 10 keys or more; otherwise offers the pack of 30 and answers false.
    bool checkHaveKey();
    void setConfirmBuyKey();
    // The catch-up of the keys grown while the game was away, from the event data's key clock.
    void calculateKey(int keys, int lastTime);

    // --- The gate ---
    void openZooGateGUI();
    void doOpendContext(Model* gate);
    void doReadyUnlockAnimal();
    // Takes the gold and sends the unlock. `boughtGold` is the shortfall the miss-item dialog bought
    // for it, so that a refusal can undo that purchase too.
    void doUnlockAnimal(bool useGem, int boughtGold = 0);
    void doOpenBoxZooGate();
    void processFinishUnlock();
    void doTimeUpUnlocking();

    // --- Requests ---
    void sendGetData();
    // `taken`: the food (and the rubies of a bought shortfall) the feed took, given back with its 10
    // keys when the server refuses it.
    void sendFeedEventAnimal(const std::string& animalId, char boughtWithRuby,
                             const RefundBook::Items& taken = {});
    void sendGetAnimalShopData();
    void sendBuyKey();
    void sendUnlockEventAnimal(bool useGem);
    // `rubies`: what the quick unlock cost locally, given back when the server refuses it.
    void sendQuickUnlock(int rubies = 0);
    void sendFinishUnlockAnimal();
    void sendRequestFriendEventAnimal();
    void sendRefreshEnqueue(int machineAutoId);
    // The own zoo as a reply brought it while another farm was shown, drawn when the own farm is back
    // (sendGetData runs as it loads); none when nothing came during the visit.
    bool holdsDataForHome() const { return heldForHome.has_value(); }

    // --- Replies ---
    void doReceiveFeedEventAnimal(const ReceiveFeedEventAnimal& reply);
    void doReceiveBuyKey();
    void doReceiveUnlockCuteAnimal();

    // The animal shop, which nothing opens.
    void doReceiveAnimalShopData2();
    std::map<std::string, int> getAnimalTicketPrice(const std::string& item) const;
    void addAnimalTicket(const std::string& item, int n);

    // The ruby price the miss-item dialog charged for buying `bought` of an item that was short.
    static int rubiesForShortfall(const std::string& item, int bought);

  private:
    AnimalManager();
    ~AnimalManager() override;
    void init();
    static ZooGate* gate();
    // The own zoo's event data (24001), or the state an unlock reply set.
    struct OwnZoo {
        StateUnlockModel state = ZooState::kLocked;
        int startUnlockTime = 0;
        int keyCount = 0;
        int lastKeyTime = -1;
        std::vector<EventAnimalObj> animals;
        bool stateOnly = false;  // no event data: only the state and its start changed
    };
    // The own farm's data: applied at once on the own farm, held for it while another is shown.
    void takeEventData(const ReceiveGetEventAnimal& reply);
    void applyEventData(const OwnZoo& data);
    // An unlock reply's new own state; drawn at once on the own farm, held for it elsewhere.
    void takeOwnState(StateUnlockModel state, int startTime);
    void getInfoAnimal(const std::vector<EventAnimalObj>& records);
    void applyFriendState(StateUnlockModel state);
    void redrawGate();

    std::map<std::string, int> ticketPoints;
    std::map<std::string, EventAnimalObj> animals;
    std::map<std::string, AnimalItemObj> shopItems;
    int key = 0;
    int lastKeyTime = -1;
    int startUnlockTime = 0;
    StateUnlockModel unlockState = ZooState::kLocked;
    bool dealing = false;
    std::optional<OwnZoo> heldForHome;

    // What each request in flight took; every feed also took 10 keys.
    RefundBook refunds;
    // The friends whose zoo was asked about, oldest first; the server answers in order.
    std::deque<int> friendsAsked;

    static AnimalManager* instance;
};
