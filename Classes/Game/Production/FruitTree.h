#pragma once
// A fruit tree: three crops (small, medium, big) under a growth contract, each borne as groups of fruits
// that the player picks one by one by dragging the fruit tool over their bones; it dies after the big
// crop, and the dead tree is cut down (removed from the map) or revived once for one more big crop.
// The model state is 1 growing or 2 ripe; the stage is 1 small, 2 medium, 3 big, 4 dead, 5 being cut.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/Hud/EventMissItemListener.h"
#include "Game/NPCAction.h"
#include "Game/Production/net/FruitGroup.h"
#include "Libs/QELAnimation/AnimationListener.h"
#include "Utility/RawPointers.h"

struct FruitTreeConfig;

class FruitTree : public NPCAction, public AnimationListener, public EventMissItemListener {
  public:
    static constexpr int kActionHarvest = 2004;
    static constexpr int kStageSmall = 1;
    static constexpr int kStageMedium = 2;
    static constexpr int kStageBig = 3;
    static constexpr int kStageDead = 4;
    static constexpr int kStageCutting = 5;

    ~FruitTree() override;

    // False without a table row or an animation for the type id: no tree is built.
    bool init(int type, std::string typeId) override;
    void updateTime(float dt) override;
    void control() override {}
    void onPlaceOnMap() override;
    // Picks the ripe fruits whose bones lie under the point (the touch in this node's coordinates).
    void onButtonDrag(const eng::Point& point, int action, std::string itemId) override;
    bool canRotate() override { return true; }
    void rotate(bool flag) override;
    void doSelected(eng::Touch* touch) override;
    void onCreatWhenBuy() override;
    void clean() override;
    bool canHarvest() override;
    virtual void cut();
    virtual void revive();

    void onAnimationEvent(int type, const char* movementName) override;
    void onDoMissItemListener(std::map<std::string, int> items) override;

    // From the farm load: the start is whole game-clock seconds, negative when the crop is ripe.
    void initFruitGrow(long long start, int stage);
    void setHasRevive(bool revived) { hasRevive = revived; }
    bool getHasRevive() const { return hasRevive; }
    // Replaces the groups by copies of the given ones and shows the fruits.
    void setListFruitGroup(const std::vector<FruitGroup>& groups);
    std::vector<FruitGroup*> getListFruitGroup() const { return rawPointers(listFruitGroup); }
    void clearListFruitGroup();
    // Appends "bigTimes" zeroed groups.
    void initFruitGroup();
    // The item cutting the dead tree takes, as the farm-load record gives it.
    void setCutItem(const std::string& itemId) { cutItem = itemId; }
    const std::string& getCutItem() const { return cutItem; }
    const std::string& getReviveItem() const { return reviveItem; }

    bool canCut() const { return stage == kStageDead; }
    bool canRevive() const;
    void doActionRevive();
    void processHarvest(int group);
    bool isFinishHarvest() const;
    // Picks every group still on the tree; the amount of fruit actually added to the store.
    int harvestFruitAuto();
    // The groups in play in this stage, never more than the tree holds.
    int getNumFruit() const;
    // The bone of group i in this stage; empty outside the three crops.
    std::string getFruit(int i) const;
    int getStage() const { return stage; }
    bool getIsBig() const { return isBig; }
    bool getIsShowFlower() const { return isShowFlower; }

    void updateImage();
    void updateShowFlower();
    void updateShowFruit();
    void hideAllFruit();
    void playHarvestAnimation();
    void updateGrowStep();

  private:
    static constexpr int kMissCut = 1;

    void playAction(const char* action);
    // A one-off action of the tree is still playing: the idle loop waits for its end.
    bool isPlayingAction() const;
    void doActionCut(bool boughtWithRuby);
    // Takes one of the tool from the store, tells the server and closes the tool window.
    template <class Request>
    void useToolAndSend(const std::string& item, bool boughtWithRuby);
    void hideToolWindow();

    int missAction = 0;
    const FruitTreeConfig* configFruitTree = nullptr;
    int stage = kStageSmall;
    bool isBig = false;
    bool isShowFlower = false;
    bool hasRevive = false;
    std::string cutItem;
    std::string reviveItem;
    std::vector<std::unique_ptr<FruitGroup>> listFruitGroup;
};
