#pragma once
// The mine building just outside the farm (tile (-18, 17), 2 x 2). It starts ruined; from a level the
// player pays gold to rebuild it on the game clock, one tap finishes it (or ruby earlier) and gives
// experience. A built mine takes a mining tool dragged from its tool window; the server answers with the
// ore it yields, which waits at the mine as small icons until the player taps it, one piece per tap,
// into the warehouse. It owns the mine's commands 9008 to 9012; a refused rebuild, finish or mining
// gives back what it took.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "Game/Context/itemContext.h"
#include "Game/FoundationBuilding.h"
#include "Game/Product.h"
#include "Libs/QELAnimation/ListenerCompleteLoadedAni.h"
#include "Utility/RequestsInFlight.h"
#include "engine/base/RefPtr.h"

class ReceiveGetDataMine;

class Mine : public FoundationBuilding, public ListenerCompleteLoadedAni {
  public:
    enum State {
        kRuined = kStageUnbuilt,
        kRebuilding = kStageBuilding,
        kBuilt = kStageBuilt,
        kReady = kStageTimeOver
    };
    static constexpr const char* kShowedKey = "Mine_Showed";
    static constexpr int kVisibleOre = 10;
    // Waiting ore kept as icons on the mine; the rest waits as ids and gets its icon as ore is collected,
    // so that a reply of any length costs no node per ore.
    static constexpr int kMostOreIcons = 200;

    Mine(int typeCode, const std::string& typeId);
    ~Mine() override;

    bool canMoveByControl() override { return false; }
    void doSelected(eng::Touch* touch) override;
    bool isTouched(eng::Touch* touch) override;
    void clean() override;
    void onDoMissItemListener(std::map<std::string, int> items) override;
    void onDoLassItemListener(std::map<std::string, int> items) override;
    void onAnimationEvent(int type, const char* name) override;
    void addEventCompleteLoadAni(QELAnimation* node) override;

    void readConfig();
    void visibleArrowFirst();
    // The mine's record from its reply (9008).
    void initMine(ReceiveGetDataMine* reply);
    void setTimeBuildSince(long long since);
    void processSelected(eng::Touch* touch, bool confirmed);
    // Replies 9009 and 9010 on success; the finish also runs on the finishing tap.
    void processUnlockBuilt();
    void processBuiltDone();
    // A refused 9009, 9010 or 9011: what the request took is given back.
    void processRequestRefused(int command);
    // Its unlock and built-done requests not answered yet.
    RequestsInFlight requests;
    // The progress window's ruby finish (it has taken the ruby): 9010 with 1; the finish comes with the
    // reply.
    void doBuitDoneUsingRuby();
    // The ore of a successful 9011.
    void pushDataMining(const std::vector<std::string>& ores);
    bool miningInFlight() const { return !minings.empty(); }
    // A mining's answer that cannot be read: that mining is settled, its tool used.
    void settleUnreadableMining() {
        if (!minings.empty()) minings.pop_front();
    }
    // Uses a dropped mining tool on the mine.
    void miningItem(eng::Touch* touch, itemContext item);
    void doMiningItem(const std::string& tool, bool boughtWithRuby);
    // Collects the oldest waiting ore; false when there is none or the warehouse is full.
    bool harvestProduct();
    void sortResetPosProduct();

    bool hasProductComplete() const { return !listProduct.empty(); }
    int getMineState() const { return state; }
    bool isFinished() const { return isFinishedFlag; }
    int getLevelUnlock() const { return levelUnlock; }
    int getBuildPrice() const { return buildPrice; }
    const std::vector<eng::RefPtr<Product>>& getProducts() const { return listProduct; }
    const eng::Point& getPosProduct() const { return posProduct; }

  private:
    struct Mining {
        std::string tool;
        bool bought = false;
    };

    void findProductSpot();
    void addOres(const std::vector<std::string>& ores);
    void addOre(const std::string& id);
    void setPosProduct(Product* ore, int number);
    void hideStill() override;
    void showStill(int stage) override;
    void play(QELAnimation* node, const char* movement);
    void sendRepair(bool bought) override;

    int levelUnlock = 0;
    int buildPrice = 0;
    int expFinishBuild = 0;
    std::vector<eng::RefPtr<Product>> listProduct;
    std::deque<std::string> oreWithoutIcon;
    eng::Point posProduct;
    bool isFinishedFlag = false;
    bool rubyFinishPending = false;
    std::deque<Mining> minings;
};
