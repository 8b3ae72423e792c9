#pragma once
// The session object: one per process, kept in the global `game`. It owns the session state (login
// and load flags, the game clock's seconds, the farm and mine-map worlds, the reply dispatcher, the map
// layout and the pending batched actions), creates the process-long managers at fixed start-up steps and
// holds the bodies of the frame and one-second loops.
//
// The operations are split by concern over several sources: Game.cpp (construction, start-up steps,
// clock), GameConnection.cpp (connection, login, player info), GameFarmLoad.cpp (farm load, clean,
// mine map) and GameActions.cpp (batched actions, level-up, item drops).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ActionBatches.h"
#include "Game/EditMap.h"
#include "Utility/RequestsInFlight.h"

class Coop;
class PetCoop;
class GameWorld;
class MineMapWorld;
class GameClientListener;
class ListenerEventUpLevel;
class LobsterPool;
class Utility;

class CmdReceiveGetPlayerInfo;
class ReceiveSetSocialInfo;
class ReceiveGetPosStorage;
class ReceiveGetDataOrderBoat;
class ReceiveGetDataMine;
class ReceiveDataMining;
class ReceiveGetDataPetCoop;
class ReceiveGetDataPet;
class NotifyItemDrop;

struct FieldObj;
struct CoopObj;
struct AnimalObj;
struct MachineObj;
struct FruitTreeObject;
struct ForestObject;
struct DecoObject;

class Game {
  public:
    Game();
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Hands the tables, the player state, the settings, the helpers and the GUI toolkit what they
    // must reach in the features and the screens (their hooks), so that those lower layers include no
    // feature. Called by every Game; idempotent, and safe before any manager or screen exists (each
    // hook looks for it).
    static void wireLowerLayers();

    // --- Start-up steps ---
    void initLayer();
    void createPreloader();
    void initData();
    void initObject();
    void initGraphics();
    void doneLoadContentGame();

    // --- Clock and loops ---
    // The session's seconds, unbounded: the game clock's source. Everything else reads the time through
    // GameClock::now(), which bounds it (scripts/check-clock keeps it so).
    long long getCurrentTime() const { return currentTime; }
    void updateTime(float dt);
    void updateGameBySecond();
    void startReconnect();
    static bool isMyFarm();
    void setCanVoteTillora(bool value) { canVoteTilloraFlag = value; }
    bool canVoteTillora() const { return canVoteTilloraFlag; }
    void setCountConnectingVuri(int count) { countConnectingVuri = count; }

    // --- Connection, login and player info (GameConnection.cpp) ---
    void connectToServer();
    void processConnectSuccess();
    void sendLogin();
    void sendGetPlayerInfo();
    void intDataInfo(CmdReceiveGetPlayerInfo* reply);
    void processGetPlayerInfo(CmdReceiveGetPlayerInfo* reply);
    void processFaceCheckedInit();
    void processVuriCheckedInit();
    static void doCancelAuthenVuriInit();
    void showDialogLoginFb();
    void processDisconnected();
    bool reconnect();
    void reloadNewGame();
    void processReplySetInfoSocial(ReceiveSetSocialInfo* reply);
    // The session's screens, shown when the screen manager has them.
    static void showConnectionError();
    static void showServerError(int error, int failedCommand);
    static void showUpdateVersion();
    static void showSignedInElsewhere();
    // A ruby balance may follow a payment: the paid total of the gift boxes is asked again.
    static void askPaidTotal();

    // --- Farm load (GameFarmLoad.cpp) ---
    void processContinueLoadGame();
    void initFieldData(const std::vector<FieldObj>& fields);
    void initCoopData(const std::vector<CoopObj>& coops);
    void initAnimalData(const std::vector<AnimalObj>& animals);
    void initFruitTreeData(const std::vector<FruitTreeObject>& trees);
    void initMapItemData(const std::vector<ForestObject>& items);
    void initDecoData(const std::vector<DecoObject>& decorations, const std::map<int, long long>& extraById);
    void initMachineData(const std::vector<MachineObj>& machines);
    void initPetCoop(ReceiveGetDataPetCoop* reply);
    void initPet(ReceiveGetDataPet* reply);
    void initStorage(ReceiveGetPosStorage* reply);
    void initDockBoat(ReceiveGetDataOrderBoat* reply);
    void sendGetDataMine();
    void initMineData(ReceiveGetDataMine* reply);
    void pushDataMining(ReceiveDataMining* reply);
    void initLobsterMachine(LobsterPool* pool);
    void initEventAnimalData();
    void loadGameFromMapConfig();
    void loadTitleMapConfig();
    void initDataComplete();
    // A reply of the farm load could not be read: the load stops and the load-error box asks.
    void processLoadFailed(int command);
    // The load's lists of map objects (fields, coops, animals, machines, fruit trees, map items,
    // decorations, pet houses, pets, the storage buildings' places) are placed only as the answer to their
    // request of this load: a list that nothing asked for would lay a second farm over the one on screen.
    // `askLoadList` notes a request sent (any other command is not a load list and is ignored);
    // `answersLoadList` takes one for a reply of that command, or logs the reply as dropped.
    void askLoadList(int command);
    bool answersLoadList(int command);
    static void initAutoPlay();
    void initMineMap();
    void visitMineMap(bool enter);
    void clean();
    void reloadMyFarm(int userId);

    // --- Batched actions, level-up and item drops (GameActions.cpp) ---
    // Sends the pending batched actions (actionBatches.flush).
    void doSendMsgAction();
    // Frees the pending batched actions unsent.
    void discardPendingActions();
    void doUplevel(int oldLevel, int newLevel);
    void addEventListenerUpLevel(ListenerEventUpLevel* listener);
    // A listener that goes away before the session (a manager torn down and made again).
    void removeEventListenerUpLevel(ListenerEventUpLevel* listener);
    void processDropItem(NotifyItemDrop* push);
    void doGetEventInfo(bool active, long remaining);
    // The session's requests whose answers take the player's records, switch or link the account or
    // set the payment event (1001, 1019, 1020, 1040, 1023): `askSession` notes one sent,
    // `answersSession` settles one for its answer, or logs the answer to none as dropped. A lost
    // connection forgets them.
    void askSession(int command);
    bool answersSession(int command);

    // --- Session state, in declaration order. Other subsystems read or write `world`,
    // `mineMapWorld`, `clientListener`, `actionBatches`, `loggedIn`, `inBackground`,
    // `continueLoadDone` and `loadDay` directly. ---
    std::map<int, Coop*> coopById;
    std::map<int, PetCoop*> petCoopById;
    float secondAccumulator = 0.0f;
    int loadedPartCount = 0;
    int loadStep = 0;
    // Server seconds since 1970; advanced by one per accumulated second of frame time.
    long long currentTime = 0;
    bool graphicsReady = false;
    float reconnectTimer = 0.0f;
    bool reconnectArmed = false;
    bool firstFarmLoad = true;
    bool checkSocialAtStart = true;
    bool accountSwitched = false;
    bool farmLoaded = false;
    // A reply of the current load could not be read; cleared by the next clean.
    bool loadFailed = false;
    // The load lists asked for and not answered yet, by command; emptied by the clean.
    std::map<int, int> loadListsAsked;
    // Those a load left by the clean had asked and not had answered yet: they still come, first, on
    // the same connection; a new connection owes nothing.
    std::map<int, int> loadListsOwedToLeftLoad;
    int countConnectingVuri = 0;
    std::vector<ListenerEventUpLevel*> upLevelListeners;
    bool canVoteTilloraFlag = false;
    bool mineMapReady = false;
    int connectStartTicks = 0;
    bool loggedIn = false;
    RequestsInFlight sessionRequests;
    int loadDay = 0;
    GameClientListener* clientListener = nullptr;
    bool inBackground = false;
    bool continueLoadDone = false;
    GameWorld* world = nullptr;
    MineMapWorld* mineMapWorld = nullptr;
    EditMap editMap;
    // The map objects add their actions here while a drag goes on.
    ActionBatches actionBatches;

  private:
    // The general utility the constructor makes; the global `utility` points to it while this session
    // lives.
    std::unique_ptr<Utility> ownUtility;

    // The own farm's part of the completion step: HUD, shop and storage requests, the once-per-process
    // or account-switch requests and the features' data requests.
    void completeOwnFarm();
    static bool tutorialFinished();
    // The analytics event of a loading step: the processor time since the previous step.
    void sendLoadTimeEvent(const char* step);
};

extern Game* game;
