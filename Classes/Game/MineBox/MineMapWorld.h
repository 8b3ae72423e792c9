#pragma once
// The mine map mini-game: the timed digging expedition on a second map that the train brings to the
// train gate. One instance for the process, kept by the session. It owns the mine's map layer, the
// 32 x 32 cell nodes and the cell records of the current map, keeps the train's arrival and departure
// times, the map's counters, the pickaxe stock (the item "tool_pickaxe" of the whole game) and the mine
// tutorial's state; it answers the mine commands of the server and ticks once per game second.
//
// The board: which cells the player has reached from the entrance, which are still covered or guarded
// by an awake monster, what each of the four tools digs and costs, how tool uses reach the server (one
// by one during the tutorial, batched afterwards), chests, monsters and the server's drops.
//
// Every reply is applied on success only. An action the server refuses gives back what it took locally
// (tools, pickaxes, food, ruby) and puts the board back as it was; the requests in flight are kept in the
// order they were sent, which is the order the answers come back in.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Effect/EffectListener.h"
#include "Game/Hud/EventMissItemListener.h"
#include "Game/MineBox/ConfigTutorialMineMap.h"
#include "Game/MineBox/GiftObj.h"
#include "Game/MineBox/GridContainer.h"
#include "Game/MineBox/MineGridItem.h"
#include "Game/MineBox/MineMap.h"
#include "Network/ListenerNetworkClient.h"
#include "Utility/Saturating.h"
#include "engine/base/Point.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class MineMapSprite;
class ReceiveDropItemMineMap;
class ReceiveFinishMineMap;
class ReceiveMineMapData;
class SendUserListToolMineMap;

class MineMapWorld : public eng::Ref,
                     public ListenerNetworkClient,
                     private EventMissItemListener,
                     public EffectListener {
  public:
    static constexpr int kBoardSide = 32;
    // Clouds cover the board and this many cells beyond each of its edges.
    static constexpr int kCloudBorder = 5;
    static constexpr int kToolCount = 4;
    // The tutorial step at which the pickaxe gift is shown, and its size.
    static constexpr int kPickaxeBonusStep = 2;
    static constexpr int PICK_AXE_TUT = 50;
    // A batch is sent at once when it holds more uses than this, else by the one-second tick once the
    // frame deltas it adds up pass the delay.
    static constexpr int kMaxBatchedUses = 5;
    static constexpr double kBatchDelay = 0.15;
    // callNowState
    enum CallNow { kCallNone = 0, kCallPaid = 1, kCallArrived = 2 };

    MineMapWorld();
    ~MineMapWorld() override;

    const ListenedCommands& listenedCommands() const override;

    bool onListenerNetwork(int command, const char* payload, int length) override;
    // The pickaxe gift's flight has arrived: the tutorial goes on.
    void onListenerEvent() override;

    // --- Creation, data and the clock ---
    void initMineWorld();
    void initData(ReceiveMineMapData* reply);
    void initMapData();
    // Once per game second, with the delta of the frame in which the second completed.
    void updateTime(float frameDelta);
    void clean();
    void clearMap();
    void clearMark();
    void visibleGridObj(bool visible);
    // Leaving the mine: the tool, hit and burst animations still playing over the map go.
    void removeMineEffects();

    // --- Schedule ---
    bool hasMineMapCurrent() const { return timeDeparture > 0; }
    bool hasMineMapNext() const { return timeArrive > 0; }
    int getTimeArrive() const { return timeArrive; }
    int getTimeDeparture() const { return timeDeparture; }
    int getNumberGiftLeft() const { return numberGiftLeft; }
    // The current map's chests, opened or not.
    int getNumberGiftTotal() const { return numberGiftTotal; }
    int getPickaxeNum() const { return pickaxeNum; }
    void addPickaxe(int delta) { sat::addTo(pickaxeNum, delta); }
    bool canArriveOrder() const;
    bool canDeparture() const;
    void doUpdateArriveOrder(bool paid);
    void doUpdateDeparture();
    void doGetMineMapNow();
    void checkFinish();
    void processReceiveFinish(ReceiveFinishMineMap* reply);
    void sendGetDataMineMap(bool paid, bool refresh);
    // Whether a map data request waits for its answer.
    bool awaitsMapData() const { return !dataRequests.empty(); }
    void sendFinishMineMap();
    int getCallNowState() const { return callNowState; }
    void setCallNowState(int state) { callNowState = static_cast<short>(state); }

    // --- Focus and cells ---
    void setCurForcusGrid(GridContainer* grid) { curForcusGrid = grid; }
    GridContainer* getCurForcusGrid() const { return curForcusGrid; }
    void setCurForcusCloud(MineMapSprite* cloud) { curForcusCloud = cloud; }
    MineMapSprite* getCurForcusCloud() const { return curForcusCloud; }
    GridContainer* getGridAt(int x, int y) const;
    GridContainer* getGridForPosLogic(const eng::Point& point) const;
    bool isInBoard(int x, int y) const { return x >= 0 && y >= 0 && x < mapSize && y < mapSize; }
    bool inMapCloud(int x, int y) const;
    MineGridItem* getGridItem(int x, int y) const;
    MineMap* getMineMap() const { return mineMap.get(); }
    int getMapSize() const { return mapSize; }
    eng::Point getEntrance() const;
    int getSelectedTool() const { return selectedTool; }
    void setSelectedTool(int index) { selectedTool = index; }

    // --- Reachability, covering and protection ---
    bool canGo(int x, int y) const;
    void dfsFromPoint(const eng::Point& point);
    void updateMineWorld();
    void updateMineWorldNotRefresh();
    void updateFromPoint(int x, int y);
    bool isOpenGrid(int x, int y) const;
    bool isHideAt(int x, int y) const;
    bool isHide(int x, int y) const;
    bool isProtected(int x, int y) const;

    // --- Tools ---
    static std::string getAnimationName(int tool);
    bool canAttack(const eng::Point& point) const;
    bool canAttackByTool(int tool, const eng::Point& target) const;
    void attackByTool(int tool, const eng::Point& target);
    void effectByTool(int tool, const eng::Point& point);
    void removeEffect();
    // bought: how many of the tool the miss-item dialog just bought for a use paid with ruby.
    void sendUseToolAtPos(int x, int y, const std::string& itemId, int rubyFlag, int bought = 0);
    void sendListToolUse();
    const SendUserListToolMineMap* getToolBatch() const { return toolBatch.get(); }
    // Tool uses sent and not answered yet.
    bool hasToolUsesInFlight() const { return !singleUses.empty() || !batches.empty(); }

    // --- Chests, monsters and drops ---
    void doGetGiftAt(int x, int y);
    void addItemToInventory(const std::vector<ObjectItemGift>& gifts);
    void sendGetGift(int x, int y);
    std::vector<GiftObj> getMonsterRequire() const;
    std::vector<int> getMonsterType() const;
    // count: the food taken from storage, 0 when it was bought with ruby; the record is the monster as
    // it was before, kept to put it back if the server refuses.
    void sendFeedMonster(int x, int y, int count);
    void noteFeeding(const MineGridItem& before, int takenFromStorage, int boughtWithRuby);
    // False (with a log line) while so many requests wait for their replies that one more could not be
    // matched to its reply: the player's action is not taken until the server catches up.
    bool canSendMore() const;
    void precessReceiveItemDrop(ReceiveDropItemMineMap* drop);
    bool canTackeEffect(int x, int y) const;
    bool isDatAt(int x, int y) const;
    bool isWallAt(int x, int y) const;

    // --- Tutorial ---
    void readTutConfig();
    bool isFinishTut() const { return tutStep >= static_cast<int>(tutSteps.size()); }
    void startTut();
    void doStep();
    void doStep(int index);
    bool isReadyDoStep(int index) const;
    bool isReadyStepMonster() const;
    bool isReadyStepGiftBox() const;
    eng::Point getGridTutPos() const;
    eng::Point getMonsterTutPos() const;
    eng::Point getGiftPos() const;
    void onCallBackTutorial(int command);
    void doAddBonus();
    void finishStep();
    void doNextStep();
    void sendStepTut();
    bool checkFinishTutorial() const { return isFinishTut(); }
    void nextStep() {}
    void doStepHitGrid() {}
    void doStepMonster() {}
    void cleanTutStep() {}
    void sendNextStep() {}
    void doStepGiftBox() { getGiftPos(); }
    int getTutStep() const { return tutStep; }
    const std::vector<ConfigTutorialMineMap>& getTutSteps() const { return tutSteps; }
    bool isStepRunning() const { return stepRunning; }
    int getPickaxeBonusStep() const { return pickaxeBonusStep; }

    const ReceiveMineMapData* getLastMapData() const { return lastMapData.get(); }

  private:
    // What one tool use took: one of the player's tools, or (bought with ruby) the dialog's purchase.
    struct ToolUse {
        std::string tool;
        int bought = 0;
    };
    struct Feeding {
        MineGridItem before;
        int taken = 0;
        int bought = 0;
    };
    struct ChestOpening {
        MineGridItem before;
    };

    void onDoMissItemListener(std::map<std::string, int> missing) override;
    void useTool(int tool, const eng::Point& target, bool boughtWithRuby, int bought);
    void sendRequestData(bool paid, bool refresh, int price);
    void receiveMapData(const char* payload, int length);
    // The board as the server refused an action: back as it was before it.
    void restoreCell(const MineGridItem& before);
    void giveBack(const ToolUse& use);
    void refused(int command);
    template <class Entry>
    static void keep(std::deque<Entry>& queue, Entry entry);
    GridContainer* node(int x, int y) const;
    bool isMonsterActiveAt(int x, int y) const;

    eng::RefPtr<MineMap> mineMap;
    int selectedTool = 0;
    int pendingTool = -1;
    eng::Point pendingToolPos;
    int pickaxeBonusStep = kPickaxeBonusStep;
    short callNowState = kCallNone;
    GridContainer* curForcusGrid = nullptr;
    MineMapSprite* curForcusCloud = nullptr;
    int mapSize = kBoardSide;
    int entranceX = 0;
    int entranceY = 0;
    int timeArrive = 0;
    int timeDeparture = 0;
    int numberGiftLeft = 0;
    int numberGiftTotal = 0;
    int pickaxeNum = 0;
    unsigned char openMarks[kBoardSide][kBoardSide] = {};
    eng::RefPtr<GridContainer> grids[kBoardSide][kBoardSide];
    std::unique_ptr<MineGridItem> gridItems[kBoardSide][kBoardSide];
    std::vector<ConfigTutorialMineMap> tutSteps;
    int tutStep = 0;
    bool stepRunning = false;
    std::unique_ptr<ReceiveMineMapData> lastMapData;
    bool hasNewData = false;
    std::unique_ptr<SendUserListToolMineMap> toolBatch;
    std::vector<ToolUse> batchUses;
    float batchTimer = 0;

    // Requests in flight, oldest first: the ruby each data request paid, the uses of each single and
    // batched tool request, the chests opened and the monsters fed; and the map's finishes.
    std::deque<int> dataRequests;
    std::deque<ToolUse> singleUses;
    std::deque<std::vector<ToolUse>> batches;
    std::deque<ChestOpening> chests;
    std::deque<Feeding> feedings;
    int finishesInFlight = 0;
    bool registered = false;
};
